-- What the 2019 statements need besides the 2020 demo's sheets: the cash
-- flows' financial receipts (record 70) with the capital transfers received,
-- which 2019's layout carries: none in the exercise, whose financing is nil.
DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = 'DFC_REG70_CONSOLIDADO_2019.XML';
INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) VALUES (221025, 'DFC_REG70_CONSOLIDADO_2019.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="TIPO_REGISTRO" fieldtype="string" WIDTH="10"/><FIELD attrname="VL_OPERA_CRED" fieldtype="fixed" WIDTH="18" DECIMALS="4"/><FIELD attrname="VL_INTEGRA_DEPEND" fieldtype="fixed" WIDTH="18" DECIMALS="4"/><FIELD attrname="VL_TRANSF_CAP_RECEB" fieldtype="fixed" WIDTH="18" DECIMALS="4"/><FIELD attrname="VL_OUTROS_INGR_FINAN" fieldtype="fixed" WIDTH="18" DECIMALS="4"/><FIELD attrname="VL_TOTAL_INGR_FINAN" fieldtype="fixed" WIDTH="18" DECIMALS="4"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW TIPO_REGISTRO="70" VL_OPERA_CRED="0.00" VL_INTEGRA_DEPEND="0.00" VL_TRANSF_CAP_RECEB="0.00" VL_OUTROS_INGR_FINAN="0.00" VL_TOTAL_INGR_FINAN="0.00"/></ROWDATA></DATAPACKET>', 1);
