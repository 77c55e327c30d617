-- The contracts' file (CONTRATOS) reads each amendment's earliest publication
-- sent to the court: by contract and term in 2018 to 2020 and 2023, by the
-- amendment's code in 2021 and 2022. By these the look-up reads that
-- amendment's publications, not every publication for each amendment.

CREATE INDEX IX_CONTRATOS_PUBLIC_TERMO ON CONTRATOS_PUBLICACOES (CONTRATO, TERMO);
CREATE INDEX IX_CONTRATOS_PUBLIC_CODADIT ON CONTRATOS_PUBLICACOES (CODADIT, DB);
