-- The correction of a day of the cash bulletin: when a cheque of a payment
-- order was compensated and on which day, the payment order a cheque and a
-- payment link belong to by key, and whether the link was compensated.

ALTER TABLE CHEQORD
  ADD COMP VARCHAR(1),
  ADD DTLAN DATE,
  ADD FK_ORDPAG INTEGER;

ALTER TABLE ORDPAG
  ADD PK_ORDPAG INTEGER;

ALTER TABLE SUBORD
  ADD COMP VARCHAR(1),
  ADD FK_ORDPAG INTEGER;

-- The payments made through the payment orders in a period: one row per
-- paid parcel that a payment order links (by commitment and parcel), with
-- the order's number, its number as shown and its client base.
SET TERM ^ ;
CREATE PROCEDURE VIEWVAPAG_ORDPG (DATA_INICIAL DATE, DATA_FINAL DATE)
RETURNS (
  ORDPG INTEGER,
  ORDPGSEQ INTEGER,
  DB INTEGER,
  PKEMP INTEGER,
  NUMSUB INTEGER,
  DTPAG DATE,
  VAPAG NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT O.ORDPG, O.ORDPGSEQ, O.DB, S.PKEMP, S.NUMSUB, S.DTPAG, S.VAPAG
      FROM ORDPAG O
      INNER JOIN SUBORD L ON L.ORDPG = O.ORDPG AND L.DB = O.DB
      INNER JOIN DESSUB S ON S.PKEMP = L.PKEMP AND S.NUMSUB = L.NUMSUB AND S.DB = L.DB
      WHERE S.DTPAG BETWEEN :DATA_INICIAL AND :DATA_FINAL
      INTO :ORDPG, :ORDPGSEQ, :DB, :PKEMP, :NUMSUB, :DTPAG, :VAPAG
  DO
    SUSPEND;
END^
SET TERM ; ^
