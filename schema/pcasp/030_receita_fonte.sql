-- The court's links between revenue codes (stored with dots) and the funding
-- sources they may be booked to, per exercise and state. FONTE_ORIGEM 'S'
-- marks a row that the link lists leave out.
CREATE TABLE TABRECEITA_FONTE (
  CODRE VARCHAR(20) NOT NULL,
  EXERCICIO VARCHAR(4) NOT NULL,
  UF VARCHAR(2) NOT NULL,
  FONTE_ORIGEM VARCHAR(1),
  FRG VARCHAR(20),
  FRC VARCHAR(20),
  VINGRUPO VARCHAR(10)
);
