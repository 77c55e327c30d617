-- The exercise's payables inscription of 31/12/2021 as the next exercise's
-- statements read it: commitment 8600 of 2017 of the administration secretariat,
-- processed, inscribed without cash in source 101: 2500,00 paid of 6000,00,
-- 3500,00 to pay, which the exercise 2022 pays in December
-- (schema/demo/2022/gerador_ip_q_planejamento_restos.sql).
-- And FUNDEB's commitment 12 of November (4.200,00, source 118), not
-- processed, inscribed with cash, which the exercise 2022 cancels on 10/03
-- (schema/demo/2022/310_exercicio_2022.sql).
INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB)
VALUES (86000, 'GAVRO_IDERP.XML', '<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="DISPCAIXA" fieldtype="string" SUBTYPE="FixedChar" WIDTH="1"/><FIELD attrname="TIPORESTO" fieldtype="string" WIDTH="15"/><FIELD attrname="EMPRESA" fieldtype="i4"/><FIELD attrname="UNIDADE" fieldtype="string" WIDTH="8"/><FIELD attrname="NEMPG" fieldtype="i4"/><FIELD attrname="DATAE" fieldtype="SQLdateTime"/><FIELD attrname="FICHA" fieldtype="i4"/><FIELD attrname="FONTERECURSO" fieldtype="string" WIDTH="7"/><FIELD attrname="VADEM" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VALIQ" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VAPAG" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="APAGAR" fieldtype="fixed" DECIMALS="2" WIDTH="18"/><FIELD attrname="CODCO" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW DISPCAIXA="N" TIPORESTO="P" EMPRESA="1" UNIDADE="02001" NEMPG="8600" DATAE="20170821T00:00:00000" FICHA="86000" FONTERECURSO="101" VADEM="6000" VALIQ="6000" VAPAG="2500" APAGAR="3500"/><ROW DISPCAIXA="S" TIPORESTO="N" EMPRESA="1" UNIDADE="02001" NEMPG="12" DATAE="20211110T00:00:00000" FICHA="2012" FONTERECURSO="118" VADEM="4200" VALIQ="0" VAPAG="0" APAGAR="4200"/></ROWDATA></DATAPACKET>', 1);
