-- The monthly package of May 2020 (scripts/demo --ano 2020): the budget
-- rows its files cite beside the annexes' own of
-- schema/demo/2020/310_exercicio_2020.sql, in the education's unit (02.01):
-- the infant education's consumables, whose allocation the cleaning kits'
-- contract of May takes; the elementary education's services, whose
-- commitment of January is liquidated in part in May against the invoice of
-- the 16th; the consumables' expense element, which the month's purchases
-- take.
INSERT INTO TABCATEC (CATEC, CATEC_ORIGEM, NOME, ELEMENTO, TIPO_CAT) VALUES ('3.3.90.30.00', '3.3.90.30', 'MATERIAL DE CONSUMO', '30', 'A');
INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (2003, 1, '0013', 'CRECHE PARA TODOS');
INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CODLO, ORGAO, UNIDADE, CATEC, FUNCAO, SUBFUNCAO, PROGRAMA,
                    PROJATIV, FONCODIGO, VINGRUPO, BALCO)
VALUES (2104, 2104, 'N', 1, 1, '02.01', '02', '01', '3.3.90.30.00', '12', '365', '0013', '2013', '01', '019', NULL);
INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CODLO, ORGAO, UNIDADE, CATEC, FUNCAO, SUBFUNCAO, PROGRAMA,
                    PROJATIV, FONCODIGO, VINGRUPO, BALCO)
VALUES (2105, 2105, 'N', 1, 1, '02.01', '02', '01', '3.3.90.39.99', '12', '361', '0012', '2021', '01', '001', NULL);
INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, CATEC, TPEM, CATEGORIA, GRUPO, MODALIDADE,
                    ELEMENTO, DESDOBRO)
VALUES (2102, 2105, 2105, 1, 104, 310000, '2020-01-15', '3.3.90.39.99', 'GL', '3', '3', '90', '39', '00');
