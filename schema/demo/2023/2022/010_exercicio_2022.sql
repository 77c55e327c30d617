-- The demo municipality's exercise 2022, the previous one of the 2023 demo:
-- only what the 2023 annexes read of it, the payables document of 31/12/2022
-- (commitment 2231 of education, inscribed without cash).
INSERT INTO VERSAO (NROSCRIPT) VALUES (15344);
INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, CID)
VALUES (1, 1, '11.222.333/0001-81', '2022', 'MG', 'PREFEITURA MUNICIPAL DE VALE DAS ACÁCIAS', 'VALE DAS ACÁCIAS');
INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB)
VALUES (-1, 'GAVRO_IDERP.XML', '<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="DISPCAIXA" fieldtype="string" SUBTYPE="FixedChar" WIDTH="1"/><FIELD attrname="TIPORESTO" fieldtype="string" WIDTH="15"/><FIELD attrname="EMPRESA" fieldtype="i4"/><FIELD attrname="UNIDADE" fieldtype="string" WIDTH="8"/><FIELD attrname="NEMPG" fieldtype="i4"/><FIELD attrname="DATAE" fieldtype="SQLdateTime"/><FIELD attrname="FICHA" fieldtype="i4"/><FIELD attrname="FONTERECURSO" fieldtype="string" WIDTH="7"/><FIELD attrname="VADEM" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VALIQ" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VAPAG" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="APAGAR" fieldtype="fixed" DECIMALS="2" WIDTH="18"/><FIELD attrname="CODCO" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW EMPRESA="1" UNIDADE="02001" NEMPG="2231" TIPORESTO="N" DISPCAIXA="N" APAGAR="3500" FONTERECURSO="1500000" CODCO="1001"/></ROWDATA></DATAPACKET>', 1);
