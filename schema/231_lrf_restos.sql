-- The unpaid-commitments window: the columns its preview of the earlier
-- exercises' commitments and its year-end inscription read, the index by
-- which the inscription finds a commitment's payments, and the balance of
-- one extra-budget item.

-- The kind of the commitment an unpaid one was carried from.
ALTER TABLE DESPES
  ADD TPEM_RESTO VARCHAR(2);

-- The budget unit of an allocation.
ALTER TABLE DESDIS
  ADD FK_TABUNIDADE INTEGER;

-- The carried commitment a source split belongs to, and its link group and
-- code.
ALTER TABLE FRESPA
  ADD NEMPG INTEGER,
  ADD TPEM_RESTO VARCHAR(2),
  ADD ANO_RESTO INTEGER,
  ADD CODIF INTEGER,
  ADD VAORIGINAL NUMERIC(18,4),
  ADD DATAE DATE,
  ADD CFPRO_ANT VARCHAR(30),
  ADD CATEC_ANT VARCHAR(20),
  ADD VINGRUPO VARCHAR(3),
  ADD VINCODIGO VARCHAR(4);

-- The payments of a commitment, as the year-end inscription sums them for
-- every commitment of the exercise.
CREATE INDEX IX_VIEWVAPAG_PKEMP ON VIEWVAPAG (PKEMP);

-- One extra-budget item of an entity, per client base: the balance before
-- the period, its debits and credits within it and the balance at its end;
-- a credit balance is positive. No row when the item does not exist.
SET TERM ^ ;
CREATE PROCEDURE SALDO_EXTRA_DATA_FICHA (FICHA_EXTRA INTEGER, EMPRESA INTEGER, DATA_INICIAL DATE, DATA_FINAL DATE)
RETURNS (
  DB INTEGER,
  SALDO_INICIAL NUMERIC(18,4),
  DEBIT NUMERIC(18,4),
  CREDI NUMERIC(18,4),
  SALDO NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT E.DB,
             COALESCE(SUM(IIF(L.DTLAN < :DATA_INICIAL, COALESCE(L.CREDI, 0) - COALESCE(L.DEBIT, 0), 0)), 0),
             COALESCE(SUM(IIF(L.DTLAN BETWEEN :DATA_INICIAL AND :DATA_FINAL, COALESCE(L.DEBIT, 0), 0)), 0),
             COALESCE(SUM(IIF(L.DTLAN BETWEEN :DATA_INICIAL AND :DATA_FINAL, COALESCE(L.CREDI, 0), 0)), 0),
             COALESCE(SUM(IIF(L.DTLAN <= :DATA_FINAL, COALESCE(L.CREDI, 0) - COALESCE(L.DEBIT, 0), 0)), 0)
      FROM EXTRA E
      LEFT JOIN EXTRA_LANCAMENTO L ON L.EXTRA = E.EXTRA AND L.EMPRESA = E.EMPRESA AND L.DB = E.DB
      WHERE E.EXTRA = :FICHA_EXTRA AND E.EMPRESA = :EMPRESA
      GROUP BY E.DB
      ORDER BY E.DB
      INTO :DB, :SALDO_INICIAL, :DEBIT, :CREDI, :SALDO
  DO
    SUSPEND;
END^
SET TERM ; ^
