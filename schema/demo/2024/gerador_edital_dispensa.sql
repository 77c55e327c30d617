-- The waiver 000023/24 (schema/demo/2024/gerador_am_licitacao.sql) in the
-- procurement-notice submission of May 2024: its estimated value (6.000
-- booklets at the average quote of 1,35) and its waiver term, signed on the
-- day of its ratification and stored.
UPDATE CADLIC SET VALOR = 8100.00 WHERE PK_CADLIC = 7103;

INSERT INTO MODELO_RTF (CODIGO, CODIGO_TCE, CONTROLE, DESCRICAO)
VALUES (2412, 1, 'LICITACAO', 'TERMO DE DISPENSA OU INEXIGIBILIDADE');
INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, DATADOC)
VALUES (2412, 1, 7103, 2412, 'TERMO DE DISPENSA 000023/24', 'PDF', '2024-05-22');
