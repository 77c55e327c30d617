-- The cash bulletin of May 2019 (loaded after every other file of the
-- year): on each day what was paid equals what left the cash book and what
-- was collected what entered it. On the 5th the collection account's
-- deposit of 1.800,00 is a supplier's cash guarantee, collected on the
-- extra-budget allocation of guarantees (the revenue file does not read it);
-- on the 18th the treasury cash's 120,00 of small expenses pays the
-- administration's commitment of consumables of the 3rd, its creditor the
-- stationer; on the 20th the collection account's fee of 15,40 pays the
-- administration's commitment of bank charges of the 3rd, its creditor the
-- bank. Both allocations are of administration (function 04), which the
-- annexes do not read; the commitments of the 3rd come before the month's
-- other commitments of the unit.
INSERT INTO RECDIS (FICHA, PK_RECDIS, EXTRA, EMPRESA, DB, CODRE, NOME, BALCO, FONCODIGO, VINGRUPO)
VALUES (102030, 102030, 'S', 1, 1, '2188.1.04.00', 'CAUÇÕES DE FORNECEDORES', '218810400', '01', '000');
INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, DTLAN, VAREC, HISTO)
VALUES (102030, 102030, 1, 102030, 102030, '2019-05-05', 1800.00, 'CAUÇÃO EM DINHEIRO – CONTRATO 0106/2019');

INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, AUDESP_NUMERO, NOME, UF, DTCAD, DTENVIO_TCE)
VALUES (102020, 1, '01', '10.203.040/0001-94', '10203040000194', 'BANCO DAS ACÁCIAS S.A.', 'MG', '2017-03-01', '2017-03-01');
INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CODLO, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,
                    CFPRO, CATEC, FONCODIGO, VINGRUPO)
VALUES (102020, 102020, 'N', 1, 1, '02.01', '02', '01', '04', '122', '0002', '2005', '04.122.0002.2005.3390',
        '3.3.90.30.00', '01', '000');
INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CODLO, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,
                    CFPRO, CATEC, FONCODIGO, VINGRUPO)
VALUES (102021, 102021, 'N', 1, 1, '02.01', '02', '01', '04', '122', '0002', '2005', '04.122.0002.2005.3390',
        '3.3.90.39.00', '01', '000');
INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, TPEM, SUBEM, VADEM, DATAE, VAPAG, DTPAG, CODIF, CATEGORIA, GRUPO,
                    MODALIDADE, ELEMENTO, DESDOBRO, CATEC, PRODU)
VALUES (102020, 102020, 102020, 1, 1021, 'OR', 0, 120, '2019-05-03', 120, '2019-05-18', 106001, '3', '3', '90', '30',
        '00', '3.3.90.30.00', 'PEQUENAS DESPESAS – CHEQUE 000123');
INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) VALUES (1, 102020, 1021, 102020, '2019-05-18', 120);
INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, TPEM, SUBEM, VADEM, DATAE, VAPAG, DTPAG, CODIF, CATEGORIA, GRUPO,
                    MODALIDADE, ELEMENTO, DESDOBRO, CATEC, PRODU)
VALUES (102021, 102021, 102021, 1, 1022, 'OR', 0, 15.40, '2019-05-03', 15.40, '2019-05-20', 102020, '3', '3', '90', '39',
        '00', '3.3.90.39.00', 'TARIFAS BANCÁRIAS – MAIO');
INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) VALUES (1, 102021, 1022, 102021, '2019-05-20', 15.40);
