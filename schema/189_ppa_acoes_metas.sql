-- The multi-year plan's actions as the planning package reads them: the
-- action's code and its physical goals for the four years of the plan, and
-- the plan's programs by their code.
ALTER TABLE PPA_ACOES
  ADD PROJATIV VARCHAR(10),
  ADD META1 NUMERIC(18,4),
  ADD META2 NUMERIC(18,4),
  ADD META3 NUMERIC(18,4),
  ADD META4 NUMERIC(18,4);

ALTER TABLE PPA_PROGRAMA
  ADD CODPROG VARCHAR(10),
  ADD PROGRAMA VARCHAR(10);
