-- The exercise's payables inscription of December 2023 is the 2024 one
-- moved back with the 2024 rows plus the processed commitment 2117 of 2017
-- of the administration secretariat, inscribed without cash in its source
-- (1500000, CO 1001): 1599,25 paid of 4000,00, 2400,75 to pay, which the
-- exercise 2024 pays in March (schema/demo/2024/337_restos_antigos_2024.sql).
-- That payment, moved back with the 2024 rows, is not this exercise's.
UPDATE XMLFORFILES SET ARQUIVO = REPLACE(ARQUIVO, '</ROWDATA>', '<ROW DISPCAIXA="N" TIPORESTO="P" EMPRESA="1" UNIDADE="02001" NEMPG="2117" DATAE="20170821T00:00:00000" FICHA="2117" FONTERECURSO="1500000" VADEM="4000" VALIQ="4000" VAPAG="1599.25" APAGAR="2400.75" CODCO="1001"/></ROWDATA>')
WHERE NOMEARQUIVO = 'GAVRO_IDERP.XML' AND DB = 1;
DELETE FROM RATEIO_PAGAMENTO WHERE PK_RATEIO_PAGAMENTO = 2117 AND DB = 1;
DELETE FROM ORDPAG WHERE ORDPG = 2117 AND DB = 1;
