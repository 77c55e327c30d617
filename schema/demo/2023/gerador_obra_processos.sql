-- What the 2023 works package reads from the works of May 2023 themselves
-- where the 2024 one reads the contract's process (gerador_obra.sql a year
-- earlier): each works row names its process, and the health unit's tender
-- carries the works modality text of the procurement module. Without them
-- the execution file of May 2023 finds no contract.
UPDATE CADOBRA SET NUMLIC = 2491 WHERE PK_CADOBRA = 2491;
UPDATE CADOBRA SET NUMLIC = 2492 WHERE PK_CADOBRA = 2492;
UPDATE CADLIC SET LICIT = 'OBRA CONCORRENCIA' WHERE PK_CADLIC = 2491;
