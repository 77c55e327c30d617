-- The 2023 generator reads an amendment's publication from the contract's
-- publications (the 2024 one from the amendment's own): the extension of
-- the office supplies' contract, published on 29 May 2023.
INSERT INTO CONTRATOS_PUBLICACOES (PK_CONTRATOS_PUBLICACOES, DB, CONTRATO, TERMO, DTPUB, NOME_VEICPUB, ENVIA_TCE)
VALUES (7101, 1, '0005/24', '00001/24', '2023-05-29', 'DIÁRIO OFICIAL DO MUNICÍPIO', 'S');
