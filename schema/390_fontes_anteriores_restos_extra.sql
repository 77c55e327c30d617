-- The funding source of the previous exercise's classification (three
-- digits as "01;000": its second, fifth and sixth characters) that an unpaid
-- commitment's rows and an extra-budget item kept when their sources passed
-- to the seven-digit classification.

ALTER TABLE DESPES
  ADD FONTE_TCE_ANT VARCHAR(10);

ALTER TABLE EXTRA
  ADD FONTE_TCE_ANT VARCHAR(10);
