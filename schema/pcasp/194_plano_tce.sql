-- The court chart of accounts of each state and exercise with the nature of
-- each account's balance (D or C).
CREATE TABLE PLANO_TCE (
  UF VARCHAR(2),
  ANO VARCHAR(4),
  CONTA VARCHAR(20),
  NATUR VARCHAR(1)
);
