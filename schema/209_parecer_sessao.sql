-- The opinions of a procurement session, with the name of the one who signed
-- them, and the judgement status a proposal was decided in.
ALTER TABLE PARECERLIC
  ADD FK_CADLIC_SESSAO INTEGER,
  ADD PARECERRESP VARCHAR(100);

ALTER TABLE CADPRO_PROPOSTA
  ADD FK_CADPRO_STATUS INTEGER;
