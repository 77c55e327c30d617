-- Unpaid commitments carried over from earlier exercises and their
-- cancellations: the exercise and original amount of the carried
-- commitment, its source and CO, its classification in the exercise it
-- came from, the act that authorised a cancellation, the processed flag of
-- the allocation, the source split of the commitment it was carried from,
-- and what remains payable per commitment at a date.

ALTER TABLE DESPES
  ADD ANO_RESTO INTEGER,
  ADD VAORIGINAL NUMERIC(18,4),
  ADD PKEMPR INTEGER,
  ADD FRI VARCHAR(1),
  ADD FRG VARCHAR(3),
  ADD FRC VARCHAR(3),
  ADD FONRO VARCHAR(4),
  ADD CODLO_ANT VARCHAR(20),
  ADD CFPRO_ANT VARCHAR(30),
  ADD CATEC_ANT VARCHAR(20),
  ADD ATO_CANCELAMENTO_RP VARCHAR(20),
  ADD DT_ATO_CANCELAMENTO_RP DATE;

ALTER TABLE DESDIS
  ADD RPROC VARCHAR(1);

CREATE TABLE FRESPA (
  PK_FRESPA INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  PKEMP INTEGER,
  FRI VARCHAR(1),
  FRG VARCHAR(3),
  FRC VARCHAR(3),
  CONSTRAINT PK_FRESPA PRIMARY KEY (PK_FRESPA)
);

-- What remains payable at a date of each commitment made up to it: the
-- commitment net of its annulments (VADEM), liquidated (VALIQ) and paid
-- (VAPAG) up to the date; processed is liquidated and unpaid, unprocessed
-- committed and not liquidated. Commitments with nothing to pay are left out.
SET TERM ^ ;
CREATE PROCEDURE CALCULA_APAGAR (DATA DATE)
RETURNS (
  PKEMP INTEGER,
  DB INTEGER,
  NEMPG INTEGER,
  FICHA INTEGER,
  VADEM NUMERIC(18,4),
  VALIQ NUMERIC(18,4),
  VAPAG NUMERIC(18,4),
  APAGAR NUMERIC(18,4),
  PROCESSADO NUMERIC(18,4),
  NPROCESSADO NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT E.PKEMP, E.DB, E.NEMPG, E.FICHA,
             E.VADEM + COALESCE((SELECT SUM(A.VADEM) FROM DESPES A
                                 WHERE A.PKEMPA = E.PKEMP AND A.DB = E.DB AND A.DATAE <= :DATA), 0),
             COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.PKEMP = E.PKEMP AND L.DATAE <= :DATA), 0),
             COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P WHERE P.PKEMP = E.PKEMP AND P.DTPAG <= :DATA), 0)
      FROM DESPES E
      WHERE E.PKEMPA IS NULL AND E.VADEM > 0 AND E.DATAE <= :DATA
      ORDER BY E.PKEMP
      INTO :PKEMP, :DB, :NEMPG, :FICHA, :VADEM, :VALIQ, :VAPAG
  DO
  BEGIN
    APAGAR = VADEM - VAPAG;
    PROCESSADO = VALIQ - VAPAG;
    NPROCESSADO = VADEM - VALIQ;
    IF (APAGAR <> 0) THEN
      SUSPEND;
  END
END^
SET TERM ; ^
