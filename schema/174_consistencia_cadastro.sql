-- The columns the consistency reports of the registration rule checks read:
-- the federal (STN) source of fichas, extra codes and bank-account details,
-- the link code of revenue fichas, the key of bank accounts and the client
-- base of the court chart of accounts.
ALTER TABLE EXTRA ADD FONTE_STN VARCHAR(10);
ALTER TABLE RECDIS ADD FONTE_STN VARCHAR(10), ADD VINCODIGO VARCHAR(4);
ALTER TABLE DESDIS ADD FONTE_STN VARCHAR(10);
ALTER TABLE DESCON ADD PK_DESCON INTEGER;
ALTER TABLE DESCON_DETALHE ADD FONTE_STN VARCHAR(10);
ALTER TABLE CONPLA_TCE ADD DB INTEGER DEFAULT -1;
