-- What the 2021 demo's annexes read of 2020: the payables document of
-- 31/12/2020 (commitment 11 of education without cash, paid in 2021;
-- commitment 12 of FUNDEB with cash, cancelled in 2021) and the FUNDEB totals
-- the 2020 annex VIII stored, written with a decimal comma as it writes them.
INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB)
VALUES (-1, 'GAVRO_IDERP.XML', '<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="DISPCAIXA" fieldtype="string" SUBTYPE="FixedChar" WIDTH="1"/><FIELD attrname="TIPORESTO" fieldtype="string" WIDTH="15"/><FIELD attrname="EMPRESA" fieldtype="i4"/><FIELD attrname="UNIDADE" fieldtype="string" WIDTH="8"/><FIELD attrname="NEMPG" fieldtype="i4"/><FIELD attrname="DATAE" fieldtype="SQLdateTime"/><FIELD attrname="FICHA" fieldtype="i4"/><FIELD attrname="FONTERECURSO" fieldtype="string" WIDTH="7"/><FIELD attrname="VADEM" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VALIQ" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VAPAG" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="APAGAR" fieldtype="fixed" DECIMALS="2" WIDTH="18"/><FIELD attrname="CODCO" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW EMPRESA="1" UNIDADE="02001" NEMPG="11" TIPORESTO="P" DISPCAIXA="N" DATAE="20200315T00:00:00000" FICHA="2001" FONTERECURSO="101" VADEM="18500" VALIQ="18500" VAPAG="0" APAGAR="18500"/><ROW EMPRESA="1" UNIDADE="02001" NEMPG="12" TIPORESTO="N" DISPCAIXA="S" DATAE="20201110T00:00:00000" FICHA="2002" FONTERECURSO="118" VADEM="4200" VALIQ="0" VAPAG="0" APAGAR="4200"/></ROWDATA></DATAPACKET>', 1);
INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR)
VALUES (1, 'GAVROPARAM.ini', 'ANEXO8', 'RECEITA_FUNDEB', '3210450,75');
INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR)
VALUES (1, 'GAVROPARAM.ini', 'ANEXO8', 'APLICACAO_FUNDEB_IMPOSTOS', '3105220,10');
