/*
 * Fixed multistatus bodies, each testing another way of writing the same XML: everything prefixed,
 * DAV: as the default namespace, properties with DAV names in a foreign namespace, a sync reply
 * and an account discovery reply.
 */
#pragma once

// Odpowiedzi 207 w kształtach, w jakich piszą je różne serwery (osobno, bo moc nie czyta wielowierszowych
// surowych napisów w pliku testu).
namespace OdpowiedziSerwera {

// Every element is prefixed. Component names differ in case (VEVENT and vtodo), and the ctag value
// keeps its quotes.
inline constexpr char PROPFIND_PRZEDROSTKI[] = R"(<?xml version="1.0"?>
<d:multistatus xmlns:d="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav" xmlns:cs="http://calendarserver.org/ns/">
 <d:response><d:href>/anna/kalendarz/</d:href>
  <d:propstat><d:prop>
   <d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>
   <d:displayname>Dom</d:displayname><cs:getctag>"c1"</cs:getctag>
   <cal:supported-calendar-component-set><cal:comp name="VEVENT"/><cal:comp name="vtodo"/></cal:supported-calendar-component-set>
  </d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
 </d:response></d:multistatus>)";

// Same collection as above, but DAV: is the default namespace, getctag redeclares the default, and
// the CalDAV prefix is declared on each element that uses it.
inline constexpr char PROPFIND_DOMYSLNA_PRZESTRZEN[] = R"(<multistatus xmlns="DAV:"><response><href>/anna/kalendarz/</href>
  <propstat><prop><resourcetype><collection/><C:calendar xmlns:C="urn:ietf:params:xml:ns:caldav"/></resourcetype>
   <displayname>Dom</displayname><getctag xmlns="http://calendarserver.org/ns/">"c1"</getctag>
   <C:supported-calendar-component-set xmlns:C="urn:ietf:params:xml:ns:caldav"><C:comp name="VEVENT"/><C:comp name="VTODO"/></C:supported-calendar-component-set>
  </prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>)";

// getetag and resourcetype carry DAV local names but sit in namespace urn:inny, not DAV:.
inline constexpr char OBCA_PRZESTRZEN[] = R"(<d:multistatus xmlns:d="DAV:" xmlns:x="urn:inny">
 <d:response><d:href>/a.ics</d:href><d:propstat><d:prop><x:getetag>"falszywy"</x:getetag>
 <x:resourcetype><x:collection/></x:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
</d:multistatus>)";

// The first response pairs a 200 propstat (etag plus calendar data with &#13; returns, an escaped
// ampersand and Polish letters) with a 404 propstat. Its href has a percent-encoded space. The
// second response has only a 404 status, and the sync-token comes after the responses.
inline constexpr char ZMIANY_KOLEKCJI[] = R"(<?xml version="1.0" encoding="utf-8"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">
 <response><href>/anna/k/a%20b.ics</href>
  <propstat><prop><getetag>"e2"</getetag><C:calendar-data>BEGIN:VCALENDAR&#13;
SUMMARY:Zażółć &amp; gęślą&#13;
END:VCALENDAR&#13;
</C:calendar-data></prop><status>HTTP/1.1 200 OK</status></propstat>
  <propstat><prop><displayname/><getetag/></prop><status>HTTP/1.1 404 Not Found</status></propstat>
 </response>
 <response><href>/anna/k/stary.ics</href><status>HTTP/1.1 404 Not Found</status></response>
 <sync-token>http://radicale.org/ns/sync/abc</sync-token>
</multistatus>)";

// In this root reply, the principal and the calendar home both point to /anna/, while the
// address-book home differs.
inline constexpr char ODKRYWANIE_KONTA[] = R"(<multistatus xmlns="DAV:"><response><href>/</href>
 <propstat><prop><current-user-principal><href>/anna/</href></current-user-principal>
 <C:calendar-home-set xmlns:C="urn:ietf:params:xml:ns:caldav"><href>/anna/</href></C:calendar-home-set>
 <A:addressbook-home-set xmlns:A="urn:ietf:params:xml:ns:carddav"><href>/anna/ksiazki/</href></A:addressbook-home-set>
 </prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>)";

} // namespace OdpowiedziSerwera
