-- The multi-year plan's actions as the physical goals achieved (METAREAL)
-- read them: each action's budget unit, function, sub-function, program and
-- expense category, its execution at the end of the year, and the suite's
-- list of the actions in force at a date.

-- The unit (power, body and unit), classification, program code and expense
-- category of an action of the plan, and its resources for the plan's four
-- years.
ALTER TABLE PPA_ACOES
  ADD ANO1 NUMERIC(18,4),
  ADD ANO2 NUMERIC(18,4),
  ADD ANO3 NUMERIC(18,4),
  ADD ANO4 NUMERIC(18,4),
  ADD PODER VARCHAR(2),
  ADD ORGAO VARCHAR(2),
  ADD UNIDADE VARCHAR(2),
  ADD FUNCAO VARCHAR(2),
  ADD SUBFUNCAO VARCHAR(3),
  ADD CODPROG VARCHAR(4),
  ADD CATEGORIA VARCHAR(1);

-- The execution of an action: the goal achieved by December and why a goal
-- was not achieved.
CREATE TABLE PPA_ACOES_EXEC (
  PK_PPA_ACOES_EXEC INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_PPA_ACOES INTEGER,
  INDICEDEZ NUMERIC(18,4),
  JUSTIF VARCHAR(2000),
  CONSTRAINT PK_PPA_ACOES_EXEC PRIMARY KEY (PK_PPA_ACOES_EXEC)
);

-- The actions (TIPO 'A') in force at DATA: the plan's own ('NV') and those
-- a law in force by then included ('IN'), less those a law in force by then
-- excluded; one row per action with its entity, unit, classification,
-- program, action code and expense category, the program's name
-- (TABPROGRAMA by the action's program code) and the action's resources for
-- the plan's four years. Another TIPO lists nothing.
SET TERM ^ ;
CREATE PROCEDURE PPA_LISTA_ACOES (TIPO VARCHAR(1), DATA DATE)
RETURNS (PK_PPA_ACOES INTEGER, EMPRESA INTEGER, PODER VARCHAR(2), ORGAO VARCHAR(2), UNIDADE VARCHAR(2),
         FUNCAO VARCHAR(2), SUBFUNCAO VARCHAR(3), PROGRAMA VARCHAR(4), PROJATIV VARCHAR(10), CATEGORIA VARCHAR(1),
         NOMEPROGRAMA VARCHAR(250), ANO1_FINAL NUMERIC(18,4), ANO2_FINAL NUMERIC(18,4), ANO3_FINAL NUMERIC(18,4),
         ANO4_FINAL NUMERIC(18,4))
AS
BEGIN
  IF (TIPO IS DISTINCT FROM 'A') THEN
    EXIT;
  FOR SELECT a.PK_PPA_ACOES, a.EMPRESA, a.PODER, a.ORGAO, a.UNIDADE, a.FUNCAO, a.SUBFUNCAO, a.CODPROG,
             tpa.PROJATIV, a.CATEGORIA,
             (SELECT FIRST 1 p.NOME FROM TABPROGRAMA p WHERE p.PROGRAMA = a.CODPROG ORDER BY p.PK_TABPROGRAMA),
             a.ANO1, a.ANO2, a.ANO3, a.ANO4
        FROM PPA_ACOES a
        LEFT JOIN TABPROJATIV tpa ON tpa.PK_TABPROJATIV = a.FK_TABPROJATIV
       WHERE (a.TIPO_LANC = 'NV'
              OR (a.TIPO_LANC = 'IN'
                  AND EXISTS (SELECT 1 FROM PPA_CADASTRO c WHERE c.CODLEI = a.CODLEI AND c.DTINIALT <= :DATA)))
         AND NOT EXISTS (SELECT 1 FROM PPA_ACAOALT al
                          INNER JOIN PPA_CADASTRO c ON c.CODLEI = al.CODLEI
                          WHERE al.FK_PPA_ACOES = a.PK_PPA_ACOES AND al.SITUACAO = 'EX' AND c.DTINIALT <= :DATA)
       ORDER BY a.PK_PPA_ACOES
        INTO :PK_PPA_ACOES, :EMPRESA, :PODER, :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO, :PROGRAMA, :PROJATIV, :CATEGORIA,
             :NOMEPROGRAMA, :ANO1_FINAL, :ANO2_FINAL, :ANO3_FINAL, :ANO4_FINAL
  DO
    SUSPEND;
END^
SET TERM ; ^
