-- The demo's May 2022 of the fleet, the complementary LRF data, the
-- consolidated debt, the disbursement schedule and the goals achieved:
-- the entities' court codes; the administration secretariat with its court
-- unit; a car of the fleet registered in May on its cost centre, fuelled
-- from stock in May and running a school route; the LRF data of May and the
-- publication of the budget execution report; a debt of 2021 amortised in
-- May; the city hall's budget of the secretariat (its twelfth each month)
-- and an action of the plan with its goal achieved (sent in December). The
-- demo has no pension fund: the pension statement sends "99;".
UPDATE TABEMPRESA SET CODAUDESP = '2' WHERE EMPRESA = 1 AND CODAUDESP IS NULL;
UPDATE TABEMPRESA SET CODAUDESP = '1' WHERE EMPRESA = 2 AND CODAUDESP IS NULL;

INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, PODER, ORGAO, UNIDADE, NOME, PK_TABUNIDADE)
VALUES ('010201', 1, '02001', '01', '02', '01', 'SECRETARIA DE ADMINISTRAÇÃO', 99000);

-- The fleet.
INSERT INTO CENTROCUSTO (CODCCUSTO, DB, DESCR, EMPRESA, PLACA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE)
VALUES (99000, 1, 'FROTA DA ADMINISTRAÇÃO', 1, 'VDA2A22', '01', '02', '01', 99000);
INSERT INTO VEICULO_MARCA (CODIGO_MAR, DESCRICAO_MAR) VALUES (99000, 'FIAT');
INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANO, CODTCE, CODIGO_MARCA_VEI, TIPO_TCE, SUBTIPO_TCE, VINCULO_TCE,
                     DESLOCAMENTO_TCE, CHASSI, RENAVAM, KMINICIAL)
VALUES (99000, 'VDA2A22', 'STRADA 1.4', '2021', 'ADM0001', 99000, '03', '04', '01', '01', '9BD57814UMB123456',
        '01122334459', 15000);
INSERT INTO VEICULO_TCE (CODIGO, PLACA, CODCCUSTO, DT_INSERIR) VALUES (99000, 'VDA2A22', 99000, '2022-05-02');
INSERT INTO CADEST (CADPRO, DB, DISC1, TIPOPRO_TCE) VALUES ('99000', 1, 'GASOLINA COMUM', '01 - COMBUSTÍVEL');
INSERT INTO REQUI (PK_REQUI, DB, EMPRESA, NUM, ANO, REQUI, DTPAG)
VALUES (99000, 1, 1, 99000, 2022, '099000/22', '2022-05-12');
INSERT INTO ICADREQ (PK_ICADREQ, DB, ID_REQUI, CADPRO, PLACA, CODCCUSTO, KM, QUAN2, VATO2)
VALUES (99000, 1, 99000, '99000', 'VDA2A22', 99000, 15320, 40, 260);
INSERT INTO ROTAS_ESCOLARES (PK_ROTAS_ESCOLARES, CODIGO, PLACA, MES, NOME_ESTAB, LOCALIDADE, QTD_DIAS, DISTANCIA,
                             NRO_PASSAG, TURNO)
VALUES (99000, 99000, 'VDA2A22', '05', 'ESCOLA MUNICIPAL “VALE VERDE”', 'ZONA RURAL – CÓRREGO FUNDO', 21, 42.5, 18,
        '01');

-- January to April's LRF data (the year's appropriation from January,
-- nothing committed before May; in January last year's sixth report, in
-- March the first, none in February and April), May's and July's and the
-- publications of the budget execution report in both months (July's
-- monthly package is the demo's clean one).
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('DADOSLRF.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="mesReferencia" fieldtype="string" WIDTH="2"/><FIELD attrname="passReconhecidos" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="recurNaoAplic" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="concInterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="concExterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="contrInterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="contrExterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotIniContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotAtuContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="empContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="liqContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="RPNPContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotIniInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotAtuInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="empInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="liqInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="RPNPInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="medidasCorretivas" fieldtype="string" WIDTH="4000"/><FIELD attrname="metaCumprida" fieldtype="i4"/><FIELD attrname="medidasAdotadas" fieldtype="string" WIDTH="4000"/><FIELD attrname="recAlienInv" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="aproprDeposJudic" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="ajustesRPPS" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="outrosAjustes" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="vlVariacaoDC" fieldtype="r8" SUBTYPE="Money"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW mesReferencia="01" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1850000" dotAtuContr="1850000" empContr="0" liqContr="0" RPNPContr="12500" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="02" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1850000" dotAtuContr="1850000" empContr="0" liqContr="0" RPNPContr="12500" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="03" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1850000" dotAtuContr="1850000" empContr="0" liqContr="0" RPNPContr="12500" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="04" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1850000" dotAtuContr="1850000" empContr="0" liqContr="0" RPNPContr="12500" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="05" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1850000" dotAtuContr="1920000" empContr="640000" liqContr="590000" RPNPContr="12500" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="07" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1850000" dotAtuContr="1920000" empContr="910000" liqContr="850000" RPNPContr="12500" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/></ROWDATA></DATAPACKET>', 1);
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('PUBLICLRF.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="mesGeracao" fieldtype="string" WIDTH="2"/><FIELD attrname="TipoRel" fieldtype="string" WIDTH="4"/><FIELD attrname="publicado" fieldtype="string" WIDTH="1"/><FIELD attrname="DataPub" fieldtype="dateTime"/><FIELD attrname="PeriodoReferencia" fieldtype="string" WIDTH="1"/><FIELD attrname="LocalPub" fieldtype="string" WIDTH="1000"/><FIELD attrname="exercReferencia" fieldtype="i4"/><FIELD attrname="link" fieldtype="string" WIDTH="200"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW mesGeracao="01" TipoRel="RREO" publicado="1" DataPub="20220129T00:00:00000" PeriodoReferencia="6" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2021"/><ROW mesGeracao="02" TipoRel="RREO" publicado="2"/><ROW mesGeracao="03" TipoRel="RREO" publicado="1" DataPub="20220327T00:00:00000" PeriodoReferencia="1" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2022"/><ROW mesGeracao="04" TipoRel="RREO" publicado="2"/><ROW mesGeracao="05" TipoRel="RREO" publicado="1" DataPub="20220530T00:00:00000" PeriodoReferencia="2" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2022"/><ROW mesGeracao="07" TipoRel="RREO" publicado="1" DataPub="20220729T00:00:00000" PeriodoReferencia="3" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2022"/></ROWDATA></DATAPACKET>', 1);

-- A debt of an act of 2021 (origin 1, nature 1, group and type 98: kind 01)
-- with its balance at April's end, its instalment paid in June (no order of
-- May pays it), owed to the INSS (registered and sent to the court with the
-- plan in June 2021).
INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, NOME, DTCAD, DTENVIO_TCE)
VALUES (99030, 1, '01', '29.979.036/0001-40', 'INSTITUTO NACIONAL DO SEGURO SOCIAL', '2021-06-01', '2021-06-01');
INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, GRUPO, TIPO, DATA_INSCR, NATO_OUTROS,
                    DTATO_OUTROS, OBJETODIVIDA, DESCRICAO, CODIF)
VALUES (99000, 1, 1, 2021, '1', 1, 98, 98, '2021-06-01', 'LEI 321/2021', '2021-05-20',
        'PARCELAMENTO DE DÉBITOS PREVIDENCIÁRIOS', 'PARCELAS MENSAIS', 99030);
INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (99000, 99000);
INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN)
VALUES (99000, 99000, 1, 120000, '2021-06-01');
INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN)
VALUES (99001, 99000, 4, -5000, '2022-06-10');

-- The secretariat's budget: personnel and current expenses.
INSERT INTO DESORC (FICHA, DB, EMPRESA, CODLO, GRUPO, DOTAC) VALUES (99000, 1, 1, '010201', '1', 600000);
INSERT INTO DESORC (FICHA, DB, EMPRESA, CODLO, GRUPO, DOTAC) VALUES (99001, 1, 1, '010201', '3', 120000);

-- An action of the plan and its goal achieved.
INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME) VALUES (99000, '2001', 'MANUTENÇÃO DA FROTA');
INSERT INTO PPA_ACOES (PK_PPA_ACOES, DB, EMPRESA, FK_TABPROJATIV, TIPO_LANC, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO,
                       CODPROG, CATEGORIA)
VALUES (99000, 1, 1, 99000, 'NV', '01', '02', '01', '04', '122', '0004', '3');
INSERT INTO PPA_ACOES_EXEC (PK_PPA_ACOES_EXEC, DB, FK_PPA_ACOES, INDICEDEZ, JUSTIF) VALUES (99000, 1, 99000, 85, 'META PARCIAL');
