-- The document-flow service's link to the suite: a user's password, state and
-- person (SENHA to DESFOR), the person's second e-mail address, and the
-- entity of an integration setting.

ALTER TABLE SENHA
  ADD SENHA VARCHAR(60),
  ADD BLOQUEADO VARCHAR(1),
  ADD CODIF INTEGER,
  ADD FK_DESFOR INTEGER;

ALTER TABLE DESFOR
  ADD EMAIL_PESSOAL VARCHAR(100);

ALTER TABLE INTEGRACAO
  ADD FK_EMPRESA INTEGER;
