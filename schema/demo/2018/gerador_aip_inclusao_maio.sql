-- The program inclusion of May 2018, as the city hall makes it: the plan's
-- law 1192/2018 of May 7 includes the sports and leisure program, with its
-- resources for the remaining years of the plan 2018-2021, and the sports
-- equipment project of the new sports secretariat; the secretariat is
-- registered with the court on May 9 and has its allocation for the
-- project, opened without appropriation for the special credit still to
-- come (as the health fund's equipment allocation).
INSERT INTO PPA_CADASTRO (CODLEI, DB, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, DTINIALT, VIGINI, ANOINI, ANOFIM)
VALUES (218500, 1, 'PPA', 'AL', '1192', '2018-05-07', '2018-05-08', '2018-05-08', '2018-05-08', 2018, 2021);

INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME, OBJETIVO)
VALUES (218500, 1, '0017', 'Esporte e Lazer', 'Oferecer atividades esportivas e de lazer aos jovens do município');
INSERT INTO PPA_PROGRAMA (PK_PPA_PROGRAMA, DB, FK_TABPROGRAMA, TIPO_LANC, CODPROG, PROGRAMA)
VALUES (218500, 1, 218500, 'IN', '0017', '0017');
INSERT INTO PPA_METAS (PK_PPA_METAS, DB, FK_PPA_PROGRAMA, CODLEI, ANO1, ANO2, ANO3, ANO4)
VALUES (218500, 1, 218500, 218500, 45000, 60000, 60000, 0);

INSERT INTO TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, INDICADOR, UNIDADE)
VALUES (218500, 1, '1017', 'Aquisição de Equipamentos Esportivos', 'Praça esportiva equipada', 'UNIDADE');
INSERT INTO PPA_ACOES (PK_PPA_ACOES, DB, EMPRESA, FK_TABPROJATIV, TIPO_LANC, CODLEI, PROJATIV, PODER, ORGAO, UNIDADE,
                       FUNCAO, SUBFUNCAO, CODPROG, CATEGORIA, META1, META2, META3, META4, ANO1, ANO2, ANO3, ANO4)
VALUES (218500, 1, 1, 218500, 'IN', 218500, '1017', '01', '02', '07', '27', '812', '0017', '4', 3, 4, 4, 0,
        45000, 60000, 60000, 0);

INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, PODER, ORGAO, UNIDADE, NOME, PK_TABUNIDADE, CODAUDESP, DTENVIO_TCE)
VALUES ('010207', 1, '02007', '01', '02', '07', 'SECRETARIA DE ESPORTES E LAZER', 218500, '0', '2018-05-09');
INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CODLO, ORGAO, UNIDADE, CATEC, FUNCAO, SUBFUNCAO, PROGRAMA,
                    PROJATIV, FONCODIGO, VINGRUPO, DOTAC)
VALUES (218500, 218500, 'N', 1, 1, '010207', '02', '07', '4.4.90.52.00', '27', '812', '0017', '1017', '01', '000', 0);
