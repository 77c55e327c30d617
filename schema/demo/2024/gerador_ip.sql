-- Demo 2024: what the planning-instruments package of 2024 reads. The budget
-- law 1.290/2023 with its parameters; the plan's law 1.210/2021 and the
-- guidelines law 1.288/2023 in the plan module; the appropriations' functional
-- code written as the system keeps it. The FUNDEB appropriations keep their
-- nature without points, as the annexes read them.
INSERT INTO PARAMORC (PK_PARAMORC, DB, LEI, DTLEI, DTPUBLICACAO, DOTACAO, PERCE)
VALUES (2401, 1, '1290', '2023-12-15', '2023-12-18', 'E', 20);
INSERT INTO PPA_CADASTRO (CODLEI, DB, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, VIGINI, ANOINI, ANOFIM)
VALUES (2402, 1, 'PPA', 'NV', '1210', '2021-11-25', '2021-11-26', '2022-01-01', 2022, 2025);
INSERT INTO PPA_CADASTRO (CODLEI, DB, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, VIGINI)
VALUES (2403, 1, 'LDO', 'NV', '1288', '2023-07-12', '2023-07-13', '2024-01-01');
UPDATE DESDIS SET CFPRO = COALESCE(FUNCAO, '04') || '.' || COALESCE(SUBFUNCAO, '122') || '.'
  || COALESCE(PROGRAMA, '0002') || '.2001.0000'
WHERE EMPRESA = 1 AND COALESCE(EXTRA, '') <> 'S' AND CFPRO IS NULL;

-- The plan's own action of the school network, in the education
-- department's unit, with its goals and resources of the plan's years.
UPDATE TABPROGRAMA SET OBJETIVO = 'Assegurar o acesso e a permanência dos alunos no ensino fundamental'
WHERE PK_TABPROGRAMA = 4001 AND OBJETIVO IS NULL;
INSERT INTO TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, INDICADOR, UNIDADE)
VALUES (2402, 1, '2001', 'MANUTENÇÃO DO ENSINO FUNDAMENTAL', 'ALUNO ATENDIDO', 'ALUNO');
INSERT INTO PPA_PROGRAMA (PK_PPA_PROGRAMA, DB, FK_TABPROGRAMA, TIPO_LANC, CODPROG, PROGRAMA)
VALUES (2402, 1, 4001, 'NV', '0012', '0012');
INSERT INTO PPA_ACOES (PK_PPA_ACOES, DB, EMPRESA, FK_TABPROJATIV, TIPO_LANC, CODLEI, PROJATIV, PODER, ORGAO, UNIDADE,
                       FUNCAO, SUBFUNCAO, CODPROG, META1, META2, META3, META4, ANO1, ANO2, ANO3, ANO4)
VALUES (2402, 1, 1, 2402, 'NV', 2402, '2001', '02', '03', '01', '12', '361', '0012', 1500, 1500, 1550, 1600,
        1850000, 1900000, 1950000, 2000000);
