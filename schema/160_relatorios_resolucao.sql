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

-- RECEITA_NIVEL: schema/162.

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
