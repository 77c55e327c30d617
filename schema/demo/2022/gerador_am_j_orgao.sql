-- The city hall's entity file of May 2022: its accounting advisory and its
-- responsible persons whose terms cover the exercise (the mayor, the
-- accountant, the internal control), each registered as a person under the
-- CPF the responsibles' register holds; the health fund's authoriser of
-- commitments; the bank that charges the administration's fees.
INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, AUDESP_NUMERO, NOME, DTCAD)
VALUES (90001, 1, '01', '27.986.575/0001-81', '27986575000181', 'ASSESSORIA CONTÁBIL DAS ACÁCIAS LTDA', '2020-02-03');
UPDATE TABEMPRESA SET CODIF_ASSESS_CONTABIL = 90001, ASSESSORIA_CONTABIL = '1' WHERE EMPRESA = 1;

INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, DB, TIPO_RELAT, NOME, DATA_INICIO, DATA_FIM, CPF, RG, ORGAO_EXP, CARGO, EMAIL,
                          DDDFONE, FONE)
VALUES (1, 90001, 1, 'GESTOR', 'ANTÔNIO PEREIRA LIMA', '2021-01-01', '2024-12-31', '529.982.247-25', 'MG-10.203.040',
        'SSP/MG', 'PREFEITO MUNICIPAL', 'prefeito@valedasacacias.mg.gov.br', '31', '38210000');
INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, DB, TIPO_RELAT, NOME, DATA_INICIO, DATA_FIM, CPF, RG, ORGAO_EXP, CRC, UF_CRC,
                          EMAIL, DDDFONE, FONE)
VALUES (1, 90002, 1, 'CONTADOR', 'HELENA MARQUES COSTA', '2021-01-01', '2024-12-31', '111.444.777-35', 'MG-20.304.050',
        'SSP/MG', 'MG-098765', 'MG', 'contabilidade@valedasacacias.mg.gov.br', '31', '38210001');
INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, DB, TIPO_RELAT, NOME, DATA_INICIO, DATA_FIM, CPF, RG, ORGAO_EXP, EMAIL,
                          DDDFONE, FONE)
VALUES (1, 90003, 1, 'CONTROLE INTERNO', 'MÁRCIA CÔRTES', '2022-01-01', '2022-12-31', '390.533.447-05',
        'MG-30.405.060', 'SSP/MG', 'controle@valedasacacias.mg.gov.br', '31', '38210002');

-- The health fund's commitments are authorised by the mayor.
INSERT INTO ORDENPER (PK_ORDENPER, DB, EMPRESA, TIPO_OPERACAO, PERINICI, PERFINAL, CODLO, CPF, CODPER, AUTORIZADOR_NOME)
VALUES (90001, 1, 1, '1', '2022-01-01', '2022-12-31', '02.04', '529.982.247-25', 90001, 'ANTÔNIO PEREIRA LIMA');

INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, AUDESP_NUMERO, NOME, DTCAD)
VALUES (90002, 1, '01', '27.001.001/0001-07', '27001001000107', 'BANCO DAS ACÁCIAS S.A.', '2015-03-02');

-- The user's consideration on May's bank accounts file, as the
-- considerations window keeps it.
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB)
SELECT 'GAVRO_CONSID.XML', '<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="MES_REMESSA" fieldtype="string" WIDTH="2"/><FIELD attrname="ANO_REMESSA" fieldtype="i4"/><FIELD attrname="MES_CONSID" fieldtype="string" WIDTH="2"/><FIELD attrname="ANO_CONSID" fieldtype="i4"/><FIELD attrname="MODULO" fieldtype="string" WIDTH="40"/><FIELD attrname="ARQUIVO" fieldtype="string" WIDTH="20"/><FIELD attrname="CONSIDERACOES" fieldtype="bin.hex" SUBTYPE="Text"/><FIELD attrname="PROCLIC" fieldtype="string" WIDTH="9"/><FIELD attrname="ENTIDADE" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW ANO_REMESSA="2022" MES_REMESSA="05" MODULO="AM" ARQUIVO="CTB" ANO_CONSID="2022" MES_CONSID="05" CONSIDERACOES="QSBjb250YSBkZSBtb3ZpbWVudG8gZGUgcGFnYW1lbnRvcyBhYnJpdSBvIGFubyBjb20gbyBzYWxkbyBkZSAyMDIxLCBjb25jaWxpYWRvIG5vIGRpYS4="/></ROWDATA></DATAPACKET>', 1
FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM XMLFORFILES WHERE NOMEARQUIVO = 'GAVRO_CONSID.XML' AND DB = 1);
