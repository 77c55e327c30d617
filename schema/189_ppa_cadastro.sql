-- The laws of the multi-year plan's module as the planning files of 2025
-- read them: which kind of entry a law is ('NV' a law of its own, 'AL' an
-- alteration) and when it comes into force. MODULO tells the plan's laws
-- ('PPA'), the budget guidelines laws ('LDO') and the alteration laws
-- ('ALT'); DTINIALT is the date from which an alteration applies.
ALTER TABLE PPA_CADASTRO
  ADD TIPO_LANC VARCHAR(2),
  ADD VIGINI DATE;
