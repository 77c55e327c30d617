-- A granted agreement's instalment names its beneficiary's bank account:
-- the default one (first by bank, agency and account) or the one its cheque
-- was paid into. Both are looked up by the beneficiary for each instalment,
-- never by reading every supplier's accounts again.

CREATE INDEX IX_DESFOR_BANCO_CODIF ON DESFOR_BANCO (CODIF);
