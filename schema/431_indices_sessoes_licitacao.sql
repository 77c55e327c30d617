-- The sessions of a process and their phases' responsibles by the process's
-- number, as the 2020 adhesions and their responsible of the court's type
-- join them for every item of the month's processes.
CREATE INDEX IX_CADLIC_SESSAO_NUMLIC ON CADLIC_SESSAO (NUMLIC, SESSAO);
CREATE INDEX IX_RESPFASELIC_NUMLIC ON RESPFASELIC (NUMLIC, SESSAO);
