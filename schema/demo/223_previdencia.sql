-- Demo: the municipal servants' pension fund, as the suite keeps it beside
-- the city hall and the chamber: the entity with its court code, holders and
-- manager, the goals of the pension regime in the budget-guidelines law, the
-- May payroll of its retirements and pensions (whose power the pension
-- commitments window asks) and the DIPR statement it sends in May on the
-- April payrolls of the city hall and the chamber: their contribution bases,
-- the transfers (the chamber's two days late, with interest), the city
-- hall's deduction of the family allowance and its transfer to cover the
-- financial plan's shortfall.
INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, TIPO, INCORPORADO, CODAUDESP, ASSESSORIA_CONTABIL, ENDERECO, BAIRRO, CEP,
                        FONE, EMAIL_EMPRESA, NOME_GESTOR, CPF_GESTOR, CARGO_GESTOR, END_GESTOR, BAIRRO_GESTOR,
                        CIDADE_GESTOR, UF_GESTOR, CEP_GESTOR, FONE_GESTOR, EMAIL_GESTOR, NOME_CONT, CPF_CONT, CRC_CONT,
                        CRC_CONT_UF, FONE_CONT, EMAIL_CONT, NOME_TESOU, CPF_TESOU, CARGO_TESOU, NOME_ORDENA, CPF_ORDENA,
                        CARGO_ORDENA)
VALUES (7, 1, 'INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES DE VALE DAS ACÁCIAS', '11.222.555/0001-02', 8, 'N', '3', '2',
        'RUA DO ROSÁRIO, 48', 'CENTRO', '35000-000', '(31) 3821-0300', 'previdencia@valedasacacias.mg.gov.br',
        'RAQUEL SOARES MENDES', '482.613.975-64', 'DIRETORA-PRESIDENTE', 'RUA DAS ACÁCIAS, 77', 'JARDIM AMÉRICA',
        'VALE DAS ACÁCIAS', 'MG', '35000-120', '(31) 3821-0301', 'presidencia@previdencia.valedasacacias.mg.gov.br',
        'HELENA MARQUES COSTA', '111.444.777-35', 'MG-098765', 'MG', '(31) 3821-0001',
        'contabilidade@valedasacacias.mg.gov.br', 'PAULO RIBEIRO DIAS', '714.602.380-01', 'TESOUREIRO',
        'RAQUEL SOARES MENDES', '482.613.975-64', 'DIRETORA-PRESIDENTE');
INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, DB, TIPO_RELAT, NOME, DATA_INICIO, DATA_FIM, CPF, CARGO, EMAIL, DDDFONE, FONE)
VALUES (7, 5, 1, 'GESTOR', 'RAQUEL SOARES MENDES', '2025-01-01', '2028-12-31', '482.613.975-64', 'DIRETORA-PRESIDENTE',
        'presidencia@previdencia.valedasacacias.mg.gov.br', '31', '38210301');
ALTER SEQUENCE GEN_RESPONSAVEIS RESTART WITH 5;

-- The pension regime's fiscal goals of 2026 to 2028 (current and constant
-- values): revenue, expenditure, primary and nominal results.
INSERT INTO LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC)
VALUES (7, 1, 15, '2026', 7200000, 7200000, 7560000, 7270000, 7940000, 7350000);
INSERT INTO LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC)
VALUES (8, 1, 16, '2026', 6950000, 6950000, 7300000, 7020000, 7660000, 7090000);
INSERT INTO LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC)
VALUES (9, 1, 17, '2026', 250000, 250000, 260000, 250000, 280000, 260000);
INSERT INTO LDO_META (PK_LDO_META, DB, COD, ANO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC)
VALUES (10, 1, 18, '2026', 310000, 310000, 325000, 312500, 340000, 315000);

-- The May payroll of the retired servants and of the pensioners.
INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EXTRA, EMPRESA, CODLO, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,
                    CFPRO, CATEC, FONINDUSO, FONGRUPO, FONCODIGO, FONRO)
VALUES (2231, 2231, 1, 'N', 7, '03.01', '03', '01', '09', '272', '0030', '2070', '09.272.0030.2070.3190', '3.1.90.01.01',
        '1', '801', '000', '1001');
INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EXTRA, EMPRESA, CODLO, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,
                    CFPRO, CATEC, FONINDUSO, FONGRUPO, FONCODIGO, FONRO)
VALUES (2232, 2232, 1, 'N', 7, '03.01', '03', '01', '09', '272', '0030', '2071', '09.272.0030.2071.3190', '3.1.90.03.01',
        '1', '801', '000', '1001');
INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, TPEM, VADEM, DATAE, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC,
                    PRODU)
VALUES (2231, 1, 2231, 31, 'GL', 41800, '2026-05-04', '3', '1', '90', '01', '01', '3.1.90.01.01',
        'FOLHA DE APOSENTADORIAS DOS SERVIDORES DO MUNICÍPIO - MAIO/2026');
INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, TPEM, VADEM, DATAE, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC,
                    PRODU)
VALUES (2232, 1, 2232, 32, 'GL', 12600, '2026-05-04', '3', '1', '90', '03', '01', '3.1.90.03.01',
        'FOLHA DE PENSÕES DOS DEPENDENTES DE SERVIDORES - MAIO/2026');

-- The DIPR statement of May (code 1), as its window stores it.
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_DIPR10.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="entidade" fieldtype="i4"/><FIELD attrname="mesEnvioTCE" fieldtype="i4"/><FIELD attrname="tipoRegistro" fieldtype="i4"/><FIELD attrname="codDIPR" fieldtype="i4"/><FIELD attrname="segregacaoMassa" fieldtype="i4"/><FIELD attrname="benefCusTesouro" fieldtype="i4"/><FIELD attrname="atoNormativo" fieldtype="i4"/><FIELD attrname="dtAtoNormativo" fieldtype="date"/><FIELD attrname="atoSegregacaoMassa" fieldtype="i4"/><FIELD attrname="dtSegregacaoMassa" fieldtype="date"/><FIELD attrname="planoDefAtuarial" fieldtype="i4"/><FIELD attrname="atoPlanoAtuarial" fieldtype="i4"/><FIELD attrname="dtPlanoAtuarial" fieldtype="date"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW entidade="7" mesEnvioTCE="5" tipoRegistro="10" codDIPR="1" segregacaoMassa="2" benefCusTesouro="1" atoNormativo="1102" dtAtoNormativo="20090320" planoDefAtuarial="2"/></ROWDATA></DATAPACKET>', 1);
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_DIPR20.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="entidade" fieldtype="i4"/><FIELD attrname="mesEnvioTCE" fieldtype="i4"/><FIELD attrname="tipoRegistro" fieldtype="i4"/><FIELD attrname="codDIPR" fieldtype="i4"/><FIELD attrname="tipoBaseCalculo" fieldtype="i4"/><FIELD attrname="mesCompetencia" fieldtype="i4"/><FIELD attrname="exercicioCompetencia" fieldtype="i4"/><FIELD attrname="tipoFundo" fieldtype="i4"/><FIELD attrname="remuneraBrutaFolhaPag" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="tipoBaseCalculoContrPrevidencia" fieldtype="i4"/><FIELD attrname="tipoBaseCalculoContrSeg" fieldtype="i4"/><FIELD attrname="valorBaseCalculoContr" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="tipoContribuicao" fieldtype="i4"/><FIELD attrname="aliquota" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="valorContribDevida" fieldtype="r8" SUBTYPE="Money"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW entidade="1" mesEnvioTCE="5" tipoRegistro="20" codDIPR="1" tipoBaseCalculo="1" mesCompetencia="4" exercicioCompetencia="2026" tipoFundo="2" remuneraBrutaFolhaPag="412350" tipoBaseCalculoContrPrevidencia="1" valorBaseCalculoContr="386400" tipoContribuicao="2" aliquota="16.5" valorContribDevida="63756"/><ROW entidade="1" mesEnvioTCE="5" tipoRegistro="20" codDIPR="1" tipoBaseCalculo="2" mesCompetencia="4" exercicioCompetencia="2026" tipoFundo="2" remuneraBrutaFolhaPag="412350" tipoBaseCalculoContrSeg="1" valorBaseCalculoContr="386400" tipoContribuicao="1" aliquota="14" valorContribDevida="54096"/><ROW entidade="2" mesEnvioTCE="5" tipoRegistro="20" codDIPR="1" tipoBaseCalculo="1" mesCompetencia="4" exercicioCompetencia="2026" tipoFundo="2" remuneraBrutaFolhaPag="58200" tipoBaseCalculoContrPrevidencia="1" valorBaseCalculoContr="55800" tipoContribuicao="2" aliquota="16.5" valorContribDevida="9207"/><ROW entidade="2" mesEnvioTCE="5" tipoRegistro="20" codDIPR="1" tipoBaseCalculo="2" mesCompetencia="4" exercicioCompetencia="2026" tipoFundo="2" remuneraBrutaFolhaPag="58200" tipoBaseCalculoContrSeg="1" valorBaseCalculoContr="55800" tipoContribuicao="1" aliquota="14" valorContribDevida="7812"/></ROWDATA></DATAPACKET>', 1);
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_DIPR30.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="entidade" fieldtype="i4"/><FIELD attrname="mesEnvioTCE" fieldtype="i4"/><FIELD attrname="tipoRegistro" fieldtype="i4"/><FIELD attrname="codDIPR" fieldtype="i4"/><FIELD attrname="mescompetencia" fieldtype="i4"/><FIELD attrname="exercicioCompetencia" fieldtype="i4"/><FIELD attrname="tipoFundo" fieldtype="i4"/><FIELD attrname="tipoRepasse" fieldtype="i4"/><FIELD attrname="tipoContriPatronal" fieldtype="i4"/><FIELD attrname="tipoContriSegurado" fieldtype="i4"/><FIELD attrname="tipoContribuicao" fieldtype="i4"/><FIELD attrname="dataRepasse" fieldtype="date"/><FIELD attrname="dataVenciRepasse" fieldtype="date"/><FIELD attrname="valorOriginal" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="valorOriginalRepassado" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="valorJuros" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="valorMulta" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="valorAtuMonetaria" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="valorDeducoes" fieldtype="r8" SUBTYPE="Money"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW entidade="1" mesEnvioTCE="5" tipoRegistro="30" codDIPR="1" mescompetencia="4" exercicioCompetencia="2026" tipoFundo="2" tipoRepasse="1" tipoContriPatronal="1" tipoContribuicao="2" dataRepasse="20260520" dataVenciRepasse="20260520" valorOriginal="63756" valorOriginalRepassado="62556" valorJuros="0" valorMulta="0" valorAtuMonetaria="0" valorDeducoes="1200"/><ROW entidade="1" mesEnvioTCE="5" tipoRegistro="30" codDIPR="1" mescompetencia="4" exercicioCompetencia="2026" tipoFundo="2" tipoRepasse="2" tipoContriSegurado="1" tipoContribuicao="1" dataRepasse="20260520" dataVenciRepasse="20260520" valorOriginal="54096" valorOriginalRepassado="54096" valorJuros="0" valorMulta="0" valorAtuMonetaria="0" valorDeducoes="0"/><ROW entidade="2" mesEnvioTCE="5" tipoRegistro="30" codDIPR="1" mescompetencia="4" exercicioCompetencia="2026" tipoFundo="2" tipoRepasse="1" tipoContriPatronal="1" tipoContribuicao="2" dataRepasse="20260522" dataVenciRepasse="20260520" valorOriginal="9207" valorOriginalRepassado="9225.41" valorJuros="18.41" valorMulta="0" valorAtuMonetaria="0" valorDeducoes="0"/><ROW entidade="2" mesEnvioTCE="5" tipoRegistro="30" codDIPR="1" mescompetencia="4" exercicioCompetencia="2026" tipoFundo="2" tipoRepasse="2" tipoContriSegurado="1" tipoContribuicao="1" dataRepasse="20260522" dataVenciRepasse="20260520" valorOriginal="7812" valorOriginalRepassado="7827.62" valorJuros="15.62" valorMulta="0" valorAtuMonetaria="0" valorDeducoes="0"/></ROWDATA></DATAPACKET>', 1);
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_DIPR31.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="entidade" fieldtype="i4"/><FIELD attrname="mesEnvioTCE" fieldtype="i4"/><FIELD attrname="tipoRegistro" fieldtype="i4"/><FIELD attrname="codDIPR" fieldtype="i4"/><FIELD attrname="mesCompetenciaDeducao" fieldtype="i4"/><FIELD attrname="exercicioCompetenciaDeducao" fieldtype="i4"/><FIELD attrname="tipoFundo" fieldtype="i4"/><FIELD attrname="tipoRepasse" fieldtype="i4"/><FIELD attrname="tipoContriPatronal" fieldtype="i4"/><FIELD attrname="tipoContriSegurado" fieldtype="i4"/><FIELD attrname="tipoContribuicao" fieldtype="i4"/><FIELD attrname="tipoDeducao" fieldtype="i4"/><FIELD attrname="dscTiposDeducoes" fieldtype="string" WIDTH="200"/><FIELD attrname="valorDeducao" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dataRepasse" fieldtype="date"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW entidade="1" mesEnvioTCE="5" tipoRegistro="31" codDIPR="1" mesCompetenciaDeducao="4" exercicioCompetenciaDeducao="2026" tipoFundo="2" tipoRepasse="1" tipoContriPatronal="1" tipoContribuicao="2" tipoDeducao="2" dscTiposDeducoes="SALÁRIO-FAMÍLIA PAGO PELO MUNICÍPIO AOS SEGURADOS" valorDeducao="1200" dataRepasse="20260520"/></ROWDATA></DATAPACKET>', 1);
INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_DIPR40.XML',
'<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="entidade" fieldtype="i4"/><FIELD attrname="mesEnvioTCE" fieldtype="i4"/><FIELD attrname="tipoRegistro" fieldtype="i4"/><FIELD attrname="codDIPR" fieldtype="i4"/><FIELD attrname="mesCompetencia" fieldtype="i4"/><FIELD attrname="exercicioCompetencia" fieldtype="i4"/><FIELD attrname="tipoFundo" fieldtype="i4"/><FIELD attrname="tipoAporteTransf" fieldtype="i4"/><FIELD attrname="dscOutrosAportesTransf" fieldtype="string" WIDTH="500"/><FIELD attrname="valorAporteTransf" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="dataRepasse" fieldtype="date"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW entidade="1" mesEnvioTCE="5" tipoRegistro="40" codDIPR="1" mesCompetencia="4" exercicioCompetencia="2026" tipoFundo="2" tipoAporteTransf="2" valorAporteTransf="35000" dataRepasse="20260529"/></ROWDATA></DATAPACKET>', 1);
