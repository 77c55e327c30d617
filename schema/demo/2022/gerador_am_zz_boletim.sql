-- The cash bulletin of May 2022 (loaded after every other file of the
-- year): on each day what was paid equals what left the cash book and what
-- was collected what entered it. On the 10th the collection account's
-- deposit of 500,00 is the day's service tax, 1.120,00 collected through the
-- bank, net of the 620,00 deduction of the fuel retail tax; on the 20th its
-- fee of 500,00 pays the administration's commitment of bank charges, its
-- creditor the bank, by the administration's authoriser, liquidated and
-- ordered that day (below).
-- The collection enters the collection account on its receipt order, and
-- the deduction leaves it on its own (schema/demo/2022/310_exercicio_2022.sql):
-- the day's cash-book entries of the account, 1.120,00 less 620,00, are the
-- deposit of 500,00 of gerador_am_c_ctb.sql.
INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, DTLAN, VAREC, HISTO, ORDCRE, CONTA, CONTAD)
VALUES (91004, 91004, 1, 91002, 91002, '2022-05-10', 1120.00, 'ISS - ARRECADAÇÃO BANCÁRIA', 91004, 2201, 1);
UPDATE ORDCAI SET CREDI = 1120, ORDCRE = 91004, NOME = 'ISS - ARRECADAÇÃO BANCÁRIA' WHERE REG = 22501;
INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT, DB, NOME, ORDCRE, FK_DESCON_DETALHE)
VALUES (22503, 2201, 1, '2022-05-10', -620, 0, 1, 'DEDUÇÃO DA RECEITA DO IVVC', 91005, 2201);

INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CATEC, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONCODIGO, VINGRUPO, BALCO,
                    CODLO, ORGAO, UNIDADE)
VALUES (91030, 91030, 'N', 1, 1, '3.3.90.39.99', '04', '122', '0002', '2005', '01', '000', NULL, '02.01', '02', '01');
INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, CATEC, TPEM, SUBEM, VAPAG, DTPAG, CODIF, CATEGORIA,
                    GRUPO, MODALIDADE, ELEMENTO, PRODU)
VALUES (91030, 91030, 91030, 1, 91030, 500, '2022-05-20', '3.3.90.39.99', 'OR', 0, 500, '2022-05-20', 90002, '3', '3', '90',
        '39', 'TARIFAS BANCÁRIAS – MAIO');
INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) VALUES (1, 91030, 91030, 91030, '2022-05-20', 500);

-- The fee is liquidated on the 20th by the administration's authoriser of
-- liquidations and paid the same day by order 87, the bank's debit of the
-- collection account.
UPDATE DESPES SET SUBEM = 1, VAPAG = NULL, DTPAG = NULL WHERE PKEMP = 91030;
INSERT INTO VIEWLIQ (PKEMP, DB, NUMSUB, DATAE, VADEM, CODPER) VALUES (91030, 1, 1, '2022-05-20', 500, 97002);
INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, VADEM, VAPAG, DTPAG)
VALUES (91030, 1, 91030, 2, 1, 500, 500, '2022-05-20');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP, DTPAG, VALOR, DESCO, PRODU)
VALUES (91030, 87, 1, 1, 'S', '2022-05-20', 500, 0, 'TARIFAS BANCÁRIAS – MAIO');
INSERT INTO SUBORD (PK_SUBORD, DB, ORDPG, PKEMP, NUMSUB) VALUES (91030, 1, 91030, 91030, 2);
INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR, TIPODOCFINAN, CHEQN)
VALUES (91030, 1, 91030, 2201, 1, 500, 6, 'TED 9103');
INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, DB, ID, EMPRESA, ORDPG, ORDPGSEQ, DTLAN, VALOR, PKEMP, NEMPG, NUMSUB,
                              CONTA, CONTAD, CHEQN, CHEQORDR)
VALUES (91030, 1, 91030, 1, 91030, 87, '2022-05-20', 500, 91030, 91030, 2, 2201, 1, 'TED 9103', 91030);
UPDATE ORDCAI SET CHEQORD = 91030, CHEQN = 'TED 9103' WHERE REG = 22502;
