-- Demo 2025: what the 2025 program inclusions and statements read that the
-- 2026 rows a year earlier do not give. The plan's alteration law 1.280/2025,
-- whose alterations start on 08/04, includes for the city hall the purchase
-- of an ambulance in primary health care, its goal in the health fund (the
-- program, action, function and sub-function are demo 182's and 185's;
-- the plan's program 0010 is added unless the planning rows have it).
INSERT INTO PPA_CADASTRO (CODLEI, DB, MODULO, LEI, DTLEI, DTPUBL, DTINIALT)
VALUES (1891, 1, 'ALT', '1280', '2025-04-07', '2025-04-07', '2025-04-08');
INSERT INTO PPA_PROGRAMA (PK_PPA_PROGRAMA, DB, FK_TABPROGRAMA, TIPO_LANC, CODPROG, PROGRAMA)
SELECT FIRST 1 1891, 1, PK_TABPROGRAMA, 'NV', '0010', '0010' FROM TABPROGRAMA
WHERE PROGRAMA = '0010' AND NOT EXISTS (SELECT 1 FROM PPA_PROGRAMA WHERE CODPROG = '0010') ORDER BY PK_TABPROGRAMA;
INSERT INTO PPA_ACOES (PK_PPA_ACOES, DB, EMPRESA, FK_TABPROJATIV, TIPO_LANC, CODLEI, PODER, ORGAO, UNIDADE, FUNCAO,
                       SUBFUNCAO, CODPROG, META1, META2, META3, META4, ANO1, ANO2, ANO3, ANO4)
SELECT 1891, 1, 1, MIN(PK_TABPROJATIV), 'IN', 1891, '02', '04', '01', '10', '301', '0010', 1, 0, 0, 0, 120000, 0, 0, 0
FROM TABPROJATIV WHERE PROJATIV = '1041';
-- April's budget alterations were imported into the plan's module.
INSERT INTO MOVDESALD (NLANC, ANO, DB) SELECT NLANC, 2025, 1 FROM DESALD WHERE EXTRACT(YEAR FROM DTLAN) = 2025;

-- The 2025 accounting module names the financial balance's column of the
-- receipts bound to social assistance its own way.
UPDATE XMLFORFILES
SET ARQUIVO = REPLACE(ARQUIVO, 'VL_RECORC_RECUR_VINC_ASS_SOC', 'VL_RECORC_RECUR_VINC_ASSISTSOC')
WHERE NOMEARQUIVO STARTING WITH 'BF_REG10_';
