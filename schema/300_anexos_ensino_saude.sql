-- The education and health annexes of the exercises before 2021: the
-- signatures of the client row, the share of a revenue account, the
-- commitment number of a payment, and the expense of a period by allocation
-- and nature (read by the later exercises' annexes too).

ALTER TABLE CADCLI
  ADD PRE VARCHAR(60),
  ADD PREN VARCHAR(60),
  ADD CON VARCHAR(60),
  ADD CONN VARCHAR(60),
  ADD TES VARCHAR(60),
  ADD TESN VARCHAR(60);

ALTER TABLE RECDIS
  ADD PERCE NUMERIC(18,4);

-- The payment's client base; rows that leave it empty count for the
-- allocation's base.
ALTER TABLE VIEWVAPAG
  ADD NEMPG INTEGER,
  ADD DB INTEGER;

-- Per allocation and its nature (CATEC), for a period: the initial
-- appropriation (DOTAC), its alterations up to the end (ALTDO), committed in
-- the period (EMPMES) and before it (EMPANTERIOR), up to the end (EMPATUAL),
-- liquidated in the period (LIQMES), before it (LIQANTERIOR) and up to the
-- end (LIQATUAL), paid in the period (PAGOMES), before it (PAGOANTERIOR) and
-- up to the end (PAGOATUAL);
-- and the allocation's key (FK_DESDIS) and the economic category, the first
-- digit of the nature (CATEGORIA).
SET TERM ^ ;
CREATE OR ALTER PROCEDURE DESPESA_NIVEL (DATA_INI DATE, DATA_FIM DATE)
RETURNS (
  FICHA INTEGER,
  DB INTEGER,
  DOTAC NUMERIC(18,4),
  ALTDO NUMERIC(18,4),
  EMPMES NUMERIC(18,4),
  EMPATUAL NUMERIC(18,4),
  LIQMES NUMERIC(18,4),
  PAGOMES NUMERIC(18,4),
  CATEC VARCHAR(20),
  LIQATUAL NUMERIC(18,4),
  EMPANTERIOR NUMERIC(18,4),
  LIQANTERIOR NUMERIC(18,4),
  PAGOANTERIOR NUMERIC(18,4),
  FK_DESDIS INTEGER,
  CATEGORIA VARCHAR(1),
  PAGOATUAL NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT D.FICHA, D.DB, COALESCE(D.DOTAC, 0), D.CATEC, D.PK_DESDIS, NULLIF(SUBSTRING(D.CATEC FROM 1 FOR 1), ''),
             COALESCE((SELECT SUM(S.VALOR) FROM DESALD S
                       WHERE S.FICHA = D.FICHA AND S.DB = D.DB AND S.DTLAN <= :DATA_FIM), 0),
             COALESCE((SELECT SUM(E.VADEM) FROM DESPES E
                       WHERE E.FICHA = D.FICHA AND E.DB = D.DB AND E.DATAE BETWEEN :DATA_INI AND :DATA_FIM), 0),
             COALESCE((SELECT SUM(E.VADEM) FROM DESPES E
                       WHERE E.FICHA = D.FICHA AND E.DB = D.DB AND E.DATAE < :DATA_INI), 0),
             COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
                       WHERE E.FICHA = D.FICHA AND E.DB = D.DB AND L.DATAE BETWEEN :DATA_INI AND :DATA_FIM), 0),
             COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
                       WHERE E.FICHA = D.FICHA AND E.DB = D.DB AND L.DATAE < :DATA_INI), 0),
             COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P
                       WHERE P.FICHA = D.FICHA AND (P.DB IS NULL OR P.DB = D.DB)
                         AND P.DTPAG BETWEEN :DATA_INI AND :DATA_FIM), 0),
             COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P
                       WHERE P.FICHA = D.FICHA AND (P.DB IS NULL OR P.DB = D.DB) AND P.DTPAG < :DATA_INI), 0)
      FROM DESDIS D
      ORDER BY D.FICHA
      INTO :FICHA, :DB, :DOTAC, :CATEC, :FK_DESDIS, :CATEGORIA, :ALTDO, :EMPMES, :EMPANTERIOR, :LIQMES,
           :LIQANTERIOR, :PAGOMES, :PAGOANTERIOR
  DO
  BEGIN
    EMPATUAL = EMPANTERIOR + EMPMES;
    LIQATUAL = LIQANTERIOR + LIQMES;
    PAGOATUAL = PAGOANTERIOR + PAGOMES;
    SUSPEND;
  END
END^
SET TERM ; ^

-- The movement by allocation, as the budget procedures and the annexes reach it.
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IX_VIEWVAPAG_FICHA ON VIEWVAPAG (FICHA);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX IX_RECTAB_CODRENUMERO ON RECTAB (CODRENUMERO);
CREATE INDEX IX_DESALD_FICHA ON DESALD (FICHA);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA);
