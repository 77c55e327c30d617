-- What the pension-regime and expense files of the SIACE/LRF text files
-- read besides the revenue: the pension plan of an entity, the court's
-- balance code of a revenue allocation and the classification of an
-- expense allocation.
ALTER TABLE TABEMPRESA
  ADD TIPO_PLANO_PREV VARCHAR(1);

ALTER TABLE RECDIS
  ADD BALCO_TCED VARCHAR(20);

ALTER TABLE DESDIS
  ADD CATEGORIA VARCHAR(1),
  ADD GRUPO VARCHAR(1);

-- The monthly disbursement schedule of the expense, by category and group.
CREATE TABLE CRODES (
  PK_CRODES INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FICHA INTEGER,
  CATEGORIA VARCHAR(1),
  GRUPO VARCHAR(1),
  VJANEIRO NUMERIC(18,4),
  VFEVEREIRO NUMERIC(18,4),
  VMARCO NUMERIC(18,4),
  VABRIL NUMERIC(18,4),
  VMAIO NUMERIC(18,4),
  VJUNHO NUMERIC(18,4),
  VJULHO NUMERIC(18,4),
  VAGOSTO NUMERIC(18,4),
  VSETEMBRO NUMERIC(18,4),
  VOUTUBRO NUMERIC(18,4),
  VNOVEMBRO NUMERIC(18,4),
  VDEZEMBRO NUMERIC(18,4),
  CONSTRAINT PK_CRODES PRIMARY KEY (PK_CRODES)
);

-- Each commitment dated up to DATA_FIM (annulments, the rows with a
-- negative value pointing at it through PKEMPA, are not commitments of their
-- own): its value, what of it was liquidated up to that date and what was
-- annulled up to that date (negative); its database and what was paid of it
-- up to that date, annulled payments netted.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CALCULA_SITUACAO_COM_ANULACAO (DATA_FIM DATE)
RETURNS (
  PKEMP INTEGER,
  VADEM NUMERIC(18,4),
  VALIQ NUMERIC(18,4),
  VADEMANULA NUMERIC(18,4),
  DB INTEGER,
  VAPAG NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT E.PKEMP, COALESCE(E.VADEM, 0), E.DB
      FROM DESPES E
      WHERE E.DATAE <= :DATA_FIM AND COALESCE(E.VADEM, 0) >= 0
      ORDER BY E.PKEMP
      INTO :PKEMP, :VADEM, :DB
  DO
  BEGIN
    VALIQ = COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L
                      WHERE L.PKEMP = :PKEMP AND L.DATAE <= :DATA_FIM), 0);
    VADEMANULA = COALESCE((SELECT SUM(A.VADEM) FROM DESPES A
                           WHERE A.PKEMPA = :PKEMP AND A.VADEM < 0 AND A.DATAE <= :DATA_FIM), 0);
    VAPAG = COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P
                      WHERE P.PKEMP = :PKEMP AND P.DTPAG <= :DATA_FIM), 0);
    SUSPEND;
  END
END^
SET TERM ; ^
