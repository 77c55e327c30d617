-- The monthly package of May 2021: bank accounts, cash, consolidated debt,
-- the complementary LRF data and the disbursement schedule.
-- The collection account 102001 (court code 102001), opened on 3 May at the
-- registered branch 0456-1, receives a deposit of 1.800,00, pays a bank fee
-- of 15,40 and sends 300,00 to the treasury cash 102010, which holds
-- 500,00 since April. A debt of an
-- act of 2020 with its balance at April's end, whose instalment falls in
-- June, and a debt registered in May under a law of May joins it. The LRF data of May
-- and the publication of the budget execution report. The budget of the
-- finance secretariat gives the schedule's twelfths.
UPDATE TABEMPRESA SET CODAUDESP = '2' WHERE EMPRESA = 1 AND CODAUDESP IS NULL;
UPDATE TABEMPRESA SET CODAUDESP = '1' WHERE EMPRESA = 2 AND CODAUDESP IS NULL;

-- Bank account and cash.
INSERT INTO AGENCIA (PK_AGENCIA, DB, AGENCIA, DVAGENCIA) VALUES (102000, 1, '0456-1', NULL);
INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, CODIGO_TCE, BANCO, AGENCIA, CONTAC, NOME_COMPLETO, FK_AGENCIA)
VALUES (102001, 1, 1, '2021-05-03', '102001', '001', '0456-1', '102001-5', 'CONTA ARRECADAÇÃO – MAIO', 102000);
INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, BALCO_TCE, ISF, FONCODIGO, VINGRUPO)
VALUES (102001, 1, 102001, 1, '111110600', 'F', '01', '000');
INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA, NOME_COMPLETO)
VALUES (102010, 1, 1, '2021-01-04', 0, 'CAIXA DA TESOURARIA');
INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, FONCODIGO, VINGRUPO)
VALUES (102010, 1, 102010, 1, '01', '000');
INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT, DB, NOME, FK_DESCON_DETALHE)
VALUES (102000, 102010, 1, '2021-04-05', 500, 0, 1, 'SUPRIMENTO DE CAIXA', 102010);
INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT, DB, NOME, FK_DESCON_DETALHE)
VALUES (102001, 102001, 1, '2021-05-05', 1800, 0, 1, 'DEPÓSITO', 102001);
INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT, DB, NOME, FK_DESCON_DETALHE)
VALUES (102002, 102001, 1, '2021-05-20', 0, 15.40, 1, 'TARIFA BANCÁRIA', 102001);
INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, NOME, DTLAN)
VALUES (102000, 1, '102001', '1', '102010', '1', 300, 'SUPRIMENTO DA TESOURARIA', '2021-05-14');
INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT, DB, NOME, NTRANSF, FK_DESCON_DETALHE)
VALUES (102003, 102001, 1, '2021-05-14', 0, 300, 1, 'SUPRIMENTO DA TESOURARIA', 102000, 102001);
INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT, DB, NOME, NTRANSF, FK_DESCON_DETALHE)
VALUES (102004, 102010, 1, '2021-05-14', 300, 0, 1, 'SUPRIMENTO DA TESOURARIA', 102000, 102010);

-- The consolidated debt: a debt of an act of 2020 (origin 1, nature 1,
-- group and type 98: kind 01), its instalment paid in June (no order of
-- May pays it), owed to the INSS (registered and sent to the court with the
-- plan in June 2020), and the debt of a law of May registered in May.
INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, NOME, DTCAD, DTENVIO_TCE)
VALUES (102030, 1, '01', '29.979.036/0001-40', 'INSTITUTO NACIONAL DO SEGURO SOCIAL', '2020-06-01', '2020-06-01');
INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, GRUPO, TIPO, DATA_INSCR, NATO_OUTROS,
                    DTATO_OUTROS, OBJETODIVIDA, DESCRICAO, CODIF)
VALUES (102000, 1, 1, 2020, '1', 1, 98, 98, '2020-06-01', 'LEI 210/2020', '2020-05-20',
        'PARCELAMENTO DE DÉBITOS PREVIDENCIÁRIOS', 'PARCELAS MENSAIS', 102030);
INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (102000, 102000);
INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN)
VALUES (102000, 102000, 1, 96000, '2020-06-01');
INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN)
VALUES (102001, 102000, 4, -4000, '2021-06-10');
INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, GRUPO, TIPO, DATA_INSCR, NATO_OUTROS,
                    DTATO_OUTROS, LEI_EXISTE, LEI, LEI_DATA, OBJETODIVIDA, DESCRICAO)
VALUES (102001, 1, 2, 2021, '1', 1, 98, 98, '2021-05-17', 'ACORDO 4/2021', '2021-05-14', 'S', '412', '2021-05-07',
        'PRECATÓRIOS – “ALIMENTARES”', 'PARCELAS ANUAIS');
INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (102001, 102001);
INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN)
VALUES (102002, 102001, 1, 45000, '2021-05-17');

-- January to April's LRF data (the year's appropriation from January,
-- nothing committed before May; in January last year's sixth report, in
-- March the first, none in February and April), May's and July's and the
-- publications of the budget execution report in both months (July's
-- monthly package is the demo's clean one).
INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) VALUES (102000, 'DADOSLRF.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="mesReferencia" fieldtype="string" WIDTH="2"/><FIELD attrname="passReconhecidos" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="recurNaoAplic" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="concInterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="concExterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="contrInterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="contrExterna" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotIniContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotAtuContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="empContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="liqContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="RPNPContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotIniInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dotAtuInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="empInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="liqInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="RPNPInst" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="medidasCorretivas" fieldtype="string" WIDTH="4000"/><FIELD attrname="metaCumprida" fieldtype="i4"/><FIELD attrname="medidasAdotadas" fieldtype="string" WIDTH="4000"/><FIELD attrname="recAlienInv" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="aproprDeposJudic" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="ajustesRPPS" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="outrosAjustes" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="vlVariacaoDC" fieldtype="r8" SUBTYPE="Money"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW mesReferencia="01" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1620000" dotAtuContr="1620000" empContr="0" liqContr="0" RPNPContr="9800" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="02" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1620000" dotAtuContr="1620000" empContr="0" liqContr="0" RPNPContr="9800" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="03" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1620000" dotAtuContr="1620000" empContr="0" liqContr="0" RPNPContr="9800" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="04" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1620000" dotAtuContr="1620000" empContr="0" liqContr="0" RPNPContr="9800" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="05" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1620000" dotAtuContr="1680000" empContr="560000" liqContr="512000" RPNPContr="9800" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/><ROW mesReferencia="07" passReconhecidos="0" concInterna="0" concExterna="0" contrInterna="0" contrExterna="0" dotIniContr="1620000" dotAtuContr="1680000" empContr="800000" liqContr="745000" RPNPContr="9800" dotIniInst="0" dotAtuInst="0" empInst="0" liqInst="0" RPNPInst="0" medidasCorretivas="NENHUMA MEDIDA CORRETIVA NECESSÁRIA NO PERÍODO" metaCumprida="1" recAlienInv="0" aproprDeposJudic="0" ajustesRPPS="0" outrosAjustes="0"/></ROWDATA></DATAPACKET>', 1);
INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) VALUES (102001, 'PUBLICLRF.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="mesGeracao" fieldtype="string" WIDTH="2"/><FIELD attrname="TipoRel" fieldtype="string" WIDTH="4"/><FIELD attrname="publicado" fieldtype="string" WIDTH="1"/><FIELD attrname="DataPub" fieldtype="dateTime"/><FIELD attrname="PeriodoReferencia" fieldtype="string" WIDTH="1"/><FIELD attrname="LocalPub" fieldtype="string" WIDTH="1000"/><FIELD attrname="exercReferencia" fieldtype="i4"/><FIELD attrname="link" fieldtype="string" WIDTH="200"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW mesGeracao="01" TipoRel="RREO" publicado="1" DataPub="20210129T00:00:00000" PeriodoReferencia="6" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2020"/><ROW mesGeracao="02" TipoRel="RREO" publicado="2"/><ROW mesGeracao="03" TipoRel="RREO" publicado="1" DataPub="20210327T00:00:00000" PeriodoReferencia="1" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2021"/><ROW mesGeracao="04" TipoRel="RREO" publicado="2"/><ROW mesGeracao="05" TipoRel="RREO" publicado="1" DataPub="20210528T00:00:00000" PeriodoReferencia="2" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2021"/><ROW mesGeracao="07" TipoRel="RREO" publicado="1" DataPub="20210730T00:00:00000" PeriodoReferencia="3" LocalPub="DIÁRIO OFICIAL DO MUNICÍPIO" exercReferencia="2021"/></ROWDATA></DATAPACKET>', 1);

-- The finance secretariat's budget: personnel and investments; debt
-- interest without allocation (sent at 0,00) and current expenses without
-- allocation (left out).
INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, PODER, ORGAO, UNIDADE, NOME, PK_TABUNIDADE)
VALUES ('010501', 1, '02005', '01', '02', '05', 'SECRETARIA DE FINANÇAS', 102000);
INSERT INTO DESORC (FICHA, DB, EMPRESA, CODLO, GRUPO, DOTAC) VALUES (102000, 1, 1, '010501', '1', 540000);
INSERT INTO DESORC (FICHA, DB, EMPRESA, CODLO, GRUPO, DOTAC) VALUES (102001, 1, 1, '010501', '2', 0);
INSERT INTO DESORC (FICHA, DB, EMPRESA, CODLO, GRUPO, DOTAC) VALUES (102002, 1, 1, '010501', '3', 0);
INSERT INTO DESORC (FICHA, DB, EMPRESA, CODLO, GRUPO, DOTAC) VALUES (102003, 1, 1, '010501', '4', 96000);
