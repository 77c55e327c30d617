-- The attachment store's settings in the suite database: where the attachment
-- database lives (per entity) and the users' signing certificates.

CREATE TABLE INTEGRACAO (
  SISTEMA VARCHAR(50),
  CAMPO VARCHAR(100),
  VALOR VARCHAR(500),
  DB INTEGER
);

CREATE TABLE DG_SENHA_ASSINATURA (
  CODUSU VARCHAR(100),
  CERT_ARQUIVO BLOB SUB_TYPE 0,
  CERT_ASSINAR VARCHAR(1),
  CERT_VENCIMENTO DATE,
  DB INTEGER
);

-- A work's record in the attachment store.
ALTER TABLE CADOBRA
  ADD ID_ANEXOS BIGINT;
