-- The court-resolution statements: the application group and the source
-- code of the old source classification on the revenue and expense
-- accounts, and the per-account figures of a period that the suite's
-- budget procedures give.

ALTER TABLE RECDIS
  ADD VINGRUPO VARCHAR(3),
  ADD FRC VARCHAR(3);

ALTER TABLE DESDIS
  ADD VINGRUPO VARCHAR(3),
  ADD FRC VARCHAR(3);

-- Per revenue account: the forecast (initial, and updated by the estimate
-- alterations up to the period's end) and what was collected before the
-- period, in it and up to its end.
SET TERM ^ ;
CREATE PROCEDURE RECEITA_NIVEL (DATA1 DATE, DATA2 DATE)
RETURNS (
  FICHA INTEGER,
  DB INTEGER,
  EMPRESA INTEGER,
  ORCADA_INICIAL NUMERIC(18,4),
  ORCADA_ATUAL NUMERIC(18,4),
  ANTERIOR NUMERIC(18,4),
  MES NUMERIC(18,4),
  ATUAL NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT R.FICHA, R.DB, R.EMPRESA, COALESCE(R.TOTOR, 0),
             COALESCE((SELECT SUM(A.VALOR) FROM RECALP A WHERE A.FICHA = R.FICHA AND A.DTLAN <= :DATA2), 0),
             COALESCE((SELECT SUM(L.VAREC) FROM RECEIT L
                       WHERE L.FICHA = R.FICHA AND L.DB IS NOT DISTINCT FROM R.DB AND L.DTLAN < :DATA1), 0),
             COALESCE((SELECT SUM(L.VAREC) FROM RECEIT L
                       WHERE L.FICHA = R.FICHA AND L.DB IS NOT DISTINCT FROM R.DB
                         AND L.DTLAN BETWEEN :DATA1 AND :DATA2), 0)
      FROM RECDIS R
      ORDER BY R.FICHA
      INTO :FICHA, :DB, :EMPRESA, :ORCADA_INICIAL, :ORCADA_ATUAL, :ANTERIOR, :MES
  DO
  BEGIN
    ORCADA_ATUAL = ORCADA_INICIAL + ORCADA_ATUAL;
    ATUAL = ANTERIOR + MES;
    SUSPEND;
  END
END^
SET TERM ; ^

-- Per expense account: the appropriation, its alterations up to the
-- period's end, and what was committed (net of annulments) in the period
-- and up to its end.
SET TERM ^ ;
CREATE PROCEDURE DESPESA_NIVEL (DATA1 DATE, DATA2 DATE)
RETURNS (
  FICHA INTEGER,
  DB INTEGER,
  EMPRESA INTEGER,
  DOTAC NUMERIC(18,4),
  ALTDO NUMERIC(18,4),
  EMPMES NUMERIC(18,4),
  EMPATUAL NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT D.FICHA, D.DB, D.EMPRESA, COALESCE(D.DOTAC, 0),
             COALESCE((SELECT SUM(A.VALOR) FROM DESALD A WHERE A.FICHA = D.FICHA AND A.DTLAN <= :DATA2), 0),
             COALESCE((SELECT SUM(E.VADEM) FROM DESPES E
                       WHERE E.FICHA = D.FICHA AND E.DATAE BETWEEN :DATA1 AND :DATA2), 0),
             COALESCE((SELECT SUM(E.VADEM) FROM DESPES E WHERE E.FICHA = D.FICHA AND E.DATAE <= :DATA2), 0)
      FROM DESDIS D
      ORDER BY D.FICHA
      INTO :FICHA, :DB, :EMPRESA, :DOTAC, :ALTDO, :EMPMES, :EMPATUAL
  DO
    SUSPEND;
END^
SET TERM ; ^
