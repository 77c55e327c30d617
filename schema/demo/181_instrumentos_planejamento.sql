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
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="ANO_REMESSA" fieldtype="string" WIDTH="60"/><FIELD attrname="MES_REMESSA" fieldtype="string" WIDTH="60"/><FIELD attrname="MODULO" fieldtype="string" WIDTH="60"/><FIELD attrname="ARQUIVO" fieldtype="string" WIDTH="60"/><FIELD attrname="ANO_CONSID" fieldtype="string" WIDTH="60"/><FIELD attrname="MES_CONSID" fieldtype="string" WIDTH="60"/><FIELD attrname="CONSIDERACOES" fieldtype="string" WIDTH="3000"/><FIELD attrname="PROCLIC" fieldtype="string" WIDTH="60"/><FIELD attrname="ENTIDADE" fieldtype="string" WIDTH="60"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW ANO_REMESSA="2026" MES_REMESSA="05" MODULO="AM" ARQUIVO="CTB" ANO_CONSID="2026" MES_CONSID="05" CONSIDERACOES="A conta de movimento da prefeitura foi aberta em maio para a folha de pagamento."/><ROW ANO_REMESSA="2026" MES_REMESSA="01" MODULO="IP" ARQUIVO="LOA" ANO_CONSID="2026" MES_CONSID="01" CONSIDERACOES="A lei orçamentária de 2026 foi publicada no diário oficial do município em 19/12/2025."/><ROW ANO_REMESSA="2026" MES_REMESSA="04" MODULO="AIP" ARQUIVO="INCPRO" ANO_CONSID="2026" MES_CONSID="04" CONSIDERACOES="O programa Primeira Infância foi incluído no plano plurianual pela lei 1.282/2026."/><ROW ANO_REMESSA="2026" MES_REMESSA="05" MODULO="BALANCETE" ARQUIVO="BALANCETE" ANO_CONSID="2026" MES_CONSID="05" CONSIDERACOES="O saldo da conta de movimento aberta em maio entra no balancete do mês."/><ROW ANO_REMESSA="2026" MES_REMESSA="05" MODULO="EDITAL" ARQUIVO="HOMOLIC" ANO_CONSID="2026" MES_CONSID="05" CONSIDERACOES="O pregão 8/2026 foi homologado em 04/05/2026." PROCLIC="000008/26" ENTIDADE="1"/></ROWDATA></DATAPACKET>'
WHERE NOMEARQUIVO = 'GAVRO_CONSID.XML';
