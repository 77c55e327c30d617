-- The goals annex's share of the gross domestic product for the exercise and
-- the two following years (A, B, C), which the older layouts send beside the
-- current and constant values.
ALTER TABLE LDO_META
  ADD VPIBA NUMERIC(18,4),
  ADD VPIBB NUMERIC(18,4),
  ADD VPIBC NUMERIC(18,4);
