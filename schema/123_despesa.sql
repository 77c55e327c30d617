-- Expense: the accounts' classification and sources, the commitments'
-- contract, the expense element table and the payments.

ALTER TABLE DESDIS
  ADD CATEC VARCHAR(20),
  ADD FONINDUSO VARCHAR(1),
  ADD FONGRUPO VARCHAR(3),
  ADD FONCODIGO VARCHAR(3),
  ADD FONRO VARCHAR(4);

ALTER TABLE DESPES
  ADD FK_CONTRATOS INTEGER;

CREATE TABLE TABCATEC (
  CATEC VARCHAR(20) NOT NULL,
  NOME VARCHAR(200),
  CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

-- The suite keeps the payments of the commitments behind a view; its
-- columns are what is read.
CREATE TABLE VIEWVAPAG (
  EMPRESA INTEGER,
  PKEMP INTEGER,
  FICHA INTEGER,
  DTPAG DATE,
  VAPAG NUMERIC(18,4)
);
