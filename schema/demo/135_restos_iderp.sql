-- Demo: a commitment of 2025 of the administration secretariat carried over
-- unprocessed into 2026, part of it cancelled in May by decree (the service
-- ended for less than was committed: the payable is six months old, far
-- from any prescription), and the inscription of the year's payables as the
-- unpaid-commitments window keeps it for December: May's commitment 120,
-- liquidated and partly paid, with cash in its source.
INSERT INTO TCE_RESTOS (ID, DB, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, UNIDADE_TCE,
                        UNIDADE_ORIGEM_TCE, NRO_EMP_TCE, DOTACAO_ORIGEM, VALOR_ORIGEM_EMP, SALDO_ANT_PROC, SALDO_ANT_NPROC,
                        TIPODOC_CREDOR, NRODOC_CREDOR)
VALUES (0, 1, '10', 1, 310, 2025, '2025-11-12', '02001', '02001', '310', '04.122.0002.2010.3390', 5000, 0, 2000, '1',
        '27.865.757/0001-02');
INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EXTRA, EMPRESA, CODLO, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,
                    CFPRO, CATEC, BALCO, RPROC, FONINDUSO, FONGRUPO, FONCODIGO, FONRO)
VALUES (135, 135, 1, 'N', 1, '02.01', '02', '01', '04', '122', '0002', '2010', '04.122.0002.2010.3390', '3.3.90.39.99',
        '321120000', 'N', '1', '500', '000', '1001');
INSERT INTO DESPES (PKEMP, DB, FICHA, FK_DESDIS, NEMPG, ANO_RESTO, VADEM, VAORIGINAL, DATAE, CODIF, FRI, FRG, FRC,
                    CODLO_ANT, CFPRO_ANT, CATEC_ANT, PRODU)
VALUES (1351, 1, 135, 135, 310, 2025, 2000, 5000, '2025-11-12', 2, '1', '500', '000', '02.01', '04.122.0002.2010.3390',
        '3.3.90.39.99', 'SERVIÇOS DE MANUTENÇÃO DA SEDE ADMINISTRATIVA');
INSERT INTO DESPES (PKEMP, DB, FICHA, FK_DESDIS, PKEMPA, ANO_RESTO, VADEM, DATAE, CODIF, FRI, FRG, FRC, CODLO_ANT,
                    CFPRO_ANT, CATEC_ANT, PRODU, ATO_CANCELAMENTO_RP, DT_ATO_CANCELAMENTO_RP)
VALUES (1352, 1, 135, 135, 1351, 2025, -500, '2026-05-22', 2, '1', '500', '000', '02.01', '04.122.0002.2010.3390',
        '3.3.90.39.99', 'SERVIÇO CONCLUÍDO POR VALOR MENOR: CANCELAMENTO DO SALDO NÃO EXECUTADO DE RESTOS A PAGAR',
        'DECRETO 45/2026', '2026-05-21');
INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB)
VALUES (-1, 'GAVRO_IDERP.XML', '<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="DISPCAIXA" fieldtype="string" SUBTYPE="FixedChar" WIDTH="1"/><FIELD attrname="TIPORESTO" fieldtype="string" WIDTH="15"/><FIELD attrname="EMPRESA" fieldtype="i4"/><FIELD attrname="UNIDADE" fieldtype="string" WIDTH="8"/><FIELD attrname="NEMPG" fieldtype="i4"/><FIELD attrname="DATAE" fieldtype="SQLdateTime"/><FIELD attrname="FICHA" fieldtype="i4"/><FIELD attrname="FONTERECURSO" fieldtype="string" WIDTH="7"/><FIELD attrname="VADEM" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VALIQ" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="VAPAG" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="APAGAR" fieldtype="fixed" DECIMALS="2" WIDTH="18"/><FIELD attrname="CODCO" fieldtype="i4"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW DISPCAIXA="S" TIPORESTO="S" EMPRESA="1" UNIDADE="02001" NEMPG="120" DATAE="20260514T00:00:00000" FICHA="134" FONTERECURSO="1500000" VADEM="3000" VALIQ="3000" VAPAG="1400" APAGAR="1600" CODCO="1001"/></ROWDATA></DATAPACKET>', 1);
