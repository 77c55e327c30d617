-- The payment a payment order's line pays, and the supplier's bank account a
-- cheque of the order was paid into (its CONTA in DESFOR_BANCO).
ALTER TABLE SUBORD
  ADD FK_DESSUB INTEGER;

ALTER TABLE CHEQORD
  ADD DESFOR_CONTA VARCHAR(20);
