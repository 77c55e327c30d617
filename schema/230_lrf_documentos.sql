-- The LRF windows: the revenue allocation a bimester's forecast row belongs
-- to, by the allocation's number, which the complementary-data window sums.

ALTER TABLE PREREC
  ADD FICHARECORC INTEGER;
