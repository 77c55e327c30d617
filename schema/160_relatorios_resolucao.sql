-- The court-resolution statements: the application group and the source
-- code of the old source classification on the revenue and expense
-- accounts, and the per-account figures of a period that the suite's
-- budget procedures give.

ALTER TABLE RECDIS
  ADD VINGRUPO VARCHAR(3),
  ADD FRC VARCHAR(3);

ALTER TABLE DESDIS
  ADD VINGRUPO VARCHAR(3),
  ADD FRC VARCHAR(3);

-- RECEITA_NIVEL: schema/162.

-- DESPESA_NIVEL: schema/161.
