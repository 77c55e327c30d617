-- What the 2023 generator reads from the processes of May 2023 themselves
-- where the 2024 one reads the modality register and the phase codes of the
-- court (gerador_am_licitacao.sql a year earlier): the modality text of each
-- process, the auction's and the registry's electronic reverse auction, the
-- printing's waiver; the phase of each responsible in the procurement
-- module's own code, phase 1 the adhesion's and the waiver's; and the name
-- of the body that manages the lamps' registry. Without them the opening,
-- the responsibles, the qualification, the judgement, the ratification, the
-- opinion and the waiver of May 2023 find no process, and the adhesion has
-- no responsible.
UPDATE CADLIC SET LICIT = 'PREGÃO ELETRÔNICO' WHERE PK_CADLIC IN (7101, 7102);
UPDATE CADLIC SET LICIT = 'DISPENSA' WHERE PK_CADLIC = 7103;
UPDATE RESPFASELIC SET COD_RESPFASE = CAST(CODIGO_TCE AS VARCHAR(10))
WHERE FK_CADLIC_SESSAO IN (7101, 7102, 7103);
UPDATE CADLIC SET NOME_ORGAO_CARONA_RP = 'PREFEITURA MUNICIPAL DE SERRA AZUL' WHERE PK_CADLIC = 7102;
