#pragma once

// Własności iCalendar, które program dopisuje do eksportu i rozpoznaje przy imporcie.
namespace ZnacznikiKalendarza {

// Urodziny albo rocznica bez roku: inne programy widzą zwykłe zdarzenie co rok (bez wieku),
// a ten program po imporcie znów wie, że roku nie znano.
inline constexpr const char* ROK_NIEZNANY = "X-NOTULNIK-ROK-NIEZNANY";

} // namespace ZnacznikiKalendarza
