-- The monthly files choose the month's commitments and liquidations by a
-- range of days, which these serve: December reads December, not the whole
-- year. They index the expression the range is written on (CAST(<date> AS
-- DATE)), not the date itself: a query or procedure that tests a date beside
-- the key it looks rows up by (the balances up to a day, say) keeps its plan,
-- never reading the year's dates again for each row.

CREATE INDEX IX_DESPES_MES ON DESPES COMPUTED BY (CAST(DATAE AS DATE));
CREATE INDEX IX_VIEWLIQ_MES ON VIEWLIQ COMPUTED BY (CAST(DATAE AS DATE));

-- An invoice is found from the liquidation it supports.
CREATE INDEX IX_NOTA_PKEMP_NUMSUB ON NOTA (PKEMP, NUMSUB);
