-- The consortium's budget lines' amount paid and the amounts its
-- accountability says it received, which give its cash availability.
ALTER TABLE CONSORCIO_FICHA
  ADD VLR_PAGO NUMERIC(18,4);

ALTER TABLE CONSORCIO_PDETALHE
  ADD VLR_RECEBIDO NUMERIC(18,4);
