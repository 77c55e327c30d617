-- The ITR's transfer of 20 April and its fines collected on 15 May 2023
-- (311_itr_2023.sql) reach the collection account on their day with their
-- credit order, so that the cash
-- bulletin of May agrees and the 2023 generator makes the monthly package
-- of May, as the 2024 one does. Named to run after the collection account
-- of gerador_am_maio.sql.
INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT, NOME, ORDCRE)
VALUES (40033, 1, 4901, 1, 4901, '2023-05-15', 1840.25, 0, 'ITR - MULTAS E JUROS', 40033);
INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT, NOME, ORDCRE, DTCONCILIA)
VALUES (40031, 1, 4901, 1, 4901, '2023-04-20', 68420.00, 0, 'ITR - REPASSE DO CONVÊNIO', 40031, '2023-04-20');
UPDATE RECEIT SET CONTA = 4901, CONTAD = 1, FK_DESCON_DETALHE = 4901, ORDCRE = NLANC, FK_ORDCRE = NLANC
WHERE NLANC IN (40031, 40033);
INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR)
SELECT NLANC, NLANC, DB, CONTA, CONTAD, VAREC FROM RECEIT WHERE NLANC IN (40031, 40033);
