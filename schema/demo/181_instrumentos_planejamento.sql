-- Demo: the planning laws of 2026 as the planning package reads them (the
-- multi-year plan and the guidelines law of 040, now with their publication
-- and order), the budget parameters, the chamber's manager, and the
-- considerations of the planning, inclusion, trial-balance and procurement
-- packages beside the monthly one's.
UPDATE AUTORCAM SET DTPUB = '2025-12-17', CODIGO = 1 WHERE PK_AUTORCAM = 1;
UPDATE AUTORCAM SET DTPUB = '2025-07-11', CODIGO = 2 WHERE PK_AUTORCAM = 2;

-- The budget law of 2026: expenditure by element, 20% of supplementation
-- authorised (raised to 25% by law 1281 of April).
INSERT INTO PARAMORC (PK_PARAMORC, DB, LEI, DTLEI, DTPUBLICACAO, DOTACAO, PERCE)
VALUES (1, 1, '1262', '2025-12-18', '2025-12-19', 'E', 20);

INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, DB, TIPO_RELAT, NOME, DATA_INICIO, DATA_FIM, CPF, CARGO, EMAIL, DDDFONE, FONE)
VALUES (2, 4, 1, 'GESTOR', 'CLÁUDIA FERREIRA ALVES', '2025-01-01', '2026-12-31', '371.462.589-55', 'PRESIDENTE DA CÂMARA',
        'presidencia@camaravaledasacacias.mg.gov.br', '31', '38211000');
ALTER SEQUENCE GEN_RESPONSAVEIS RESTART WITH 4;

UPDATE XMLFORFILES SET ARQUIVO =
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="MES_REMESSA" fieldtype="string" WIDTH="2"/><FIELD attrname="ANO_REMESSA" fieldtype="i4"/><FIELD attrname="MES_CONSID" fieldtype="string" WIDTH="2"/><FIELD attrname="ANO_CONSID" fieldtype="i4"/><FIELD attrname="MODULO" fieldtype="string" WIDTH="40"/><FIELD attrname="ARQUIVO" fieldtype="string" WIDTH="20"/><FIELD attrname="CONSIDERACOES" fieldtype="bin.hex" SUBTYPE="Text"/><FIELD attrname="PROCLIC" fieldtype="string" WIDTH="9"/><FIELD attrname="ENTIDADE" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW ANO_REMESSA="2026" MES_REMESSA="05" MODULO="AM" ARQUIVO="CTB" ANO_CONSID="2026" MES_CONSID="05" CONSIDERACOES="QSBjb250YSBkZSBtb3ZpbWVudG8gZGEgcHJlZmVpdHVyYSBmb2kgYWJlcnRhIGVtIG1haW8gcGFyYSBhIGZvbGhhIGRlIHBhZ2FtZW50by4="/><ROW ANO_REMESSA="2026" MES_REMESSA="01" MODULO="IP" ARQUIVO="LOA" ANO_CONSID="2026" MES_CONSID="01" CONSIDERACOES="QSBsZWkgb3LnYW1lbnThcmlhIGRlIDIwMjYgZm9pIHB1YmxpY2FkYSBubyBkaeFyaW8gb2ZpY2lhbCBkbyBtdW5pY+1waW8gZW0gMTkvMTIvMjAyNS4="/><ROW ANO_REMESSA="2026" MES_REMESSA="04" MODULO="AIP" ARQUIVO="INCPRO" ANO_CONSID="2026" MES_CONSID="04" CONSIDERACOES="TyBwcm9ncmFtYSBQcmltZWlyYSBJbmbibmNpYSBmb2kgaW5jbHXtZG8gbm8gcGxhbm8gcGx1cmlhbnVhbCBwZWxhIGxlaSAxLjI4Mi8yMDI2Lg=="/><ROW ANO_REMESSA="2026" MES_REMESSA="05" MODULO="BALANCETE" ARQUIVO="BALANCETE" ANO_CONSID="2026" MES_CONSID="05" CONSIDERACOES="TyBzYWxkbyBkYSBjb250YSBkZSBtb3ZpbWVudG8gYWJlcnRhIGVtIG1haW8gZW50cmEgbm8gYmFsYW5jZXRlIGRvIG3qcy4="/><ROW ANO_REMESSA="2026" MES_REMESSA="05" MODULO="EDITAL" ARQUIVO="HOMOLIC" ANO_CONSID="2026" MES_CONSID="05" CONSIDERACOES="TyBwcmVn428gOC8yMDI2IGZvaSBob21vbG9nYWRvIGVtIDA0LzA1LzIwMjYu" PROCLIC="000008/26" ENTIDADE="1"/></ROWDATA></DATAPACKET>'
WHERE NOMEARQUIVO = 'GAVRO_CONSID.XML';
