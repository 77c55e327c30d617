-- The monthly package of May 2020 (scripts/demo --ano 2020): the budget
-- rows its files cite beside the annexes' own of schema/demo/310_exercicio_2020.sql:
-- the infant education's consumables, whose allocation the cleaning kits'
-- contract of May takes, and the education's services commitment of
-- January, liquidated in part in May against the invoice of the 16th; the
-- consumables' expense element, which the month's purchases take.
INSERT INTO TABCATEC (CATEC, CATEC_ORIGEM, NOME, ELEMENTO, TIPO_CAT) VALUES ('3.3.90.30.00', '3.3.90.30', 'MATERIAL DE CONSUMO', '30', 'A');
INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (2003, 1, '0013', 'CRECHE PARA TODOS');
INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CATEC, FUNCAO, SUBFUNCAO, PROGRAMA, FONCODIGO, VINGRUPO, BALCO)
VALUES (2104, 2104, 'N', 1, 1, '3.3.90.30.00', '12', '365', '0013', '01', '019', '32110000');
INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE, CATEC, TPEM)
VALUES (2102, 2101, 2101, 1, 104, 310000, '2020-01-15', '3.3.90.39.99', 'EM');
