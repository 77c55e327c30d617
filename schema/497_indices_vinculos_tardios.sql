-- A commitment's late link (the monthly commitments' record 30: a contract or
-- agreement signed in a month after the commitment's) is found from the
-- contracts and agreements, each reading its commitments dated before the
-- first day of its signing's month: by these, with the commitment's date
-- last, as IX_DESPES_CONTRATO (492) has it for the contracts.

CREATE INDEX IX_DESPES_CONVENIO ON DESPES (CONVENIO, DB, DATAE);
