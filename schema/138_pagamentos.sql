-- The month's payments of the budget expense and their annulments as the
-- follow-up files read them: the apportionment of each order over the
-- commitments' parcels, the parcels' liquidations and orders, the documents
-- that settled them, the amounts withheld, and the returned advances.

ALTER TABLE RATEIO_PAGAMENTO
  ADD ID INTEGER,
  ADD EMPRESA INTEGER,
  ADD ORDPGSEQ INTEGER,
  ADD NEMPG INTEGER,
  ADD NUMSUB INTEGER;





-- 'S': an unpaid commitment of an earlier year already liquidated.


ALTER TABLE VIEWLIQ
  ADD DB INTEGER DEFAULT -1;

-- NUMLIQ: the liquidation the parcel pays; NUMSUBA: on an annulment, the
-- parcel it annuls.
ALTER TABLE DESSUB
  
  ADD NUMSUBA INTEGER,
  ADD PRODU VARCHAR(500);

ALTER TABLE SUBORD
  ADD NUMSUB INTEGER;



ALTER TABLE ORDCRE
  
  ADD TIPODOCFINAN INTEGER,
  ADD DESCR_TIPODOCFINAN VARCHAR(100),
  ADD CHEQUE VARCHAR(20),
  ADD FK_DESCON_DETALHE INTEGER;

ALTER TABLE RECTAB
  ADD NOMRE VARCHAR(200);





-- The amounts withheld from a paid parcel (negative on an annulment),
-- credited to a revenue account.
CREATE TABLE DESCSUB (
  PK_DESCSUB INTEGER NOT NULL,
  DB INTEGER DEFAULT -1,
  FK_DESSUB INTEGER,
  FK_RECDIS INTEGER,
  PKEMP INTEGER,
  NUMSUB INTEGER,
  FICHA INTEGER,
  VALOR NUMERIC(18,4),
  COMP VARCHAR(1),
  CONSTRAINT PK_DESCSUB PRIMARY KEY (PK_DESCSUB)
);

-- Advances paid on a commitment's parcel and what was returned of them.
-- ADIANTAMENTO and ADIANT_DEVOLUCAO: schema/136.

