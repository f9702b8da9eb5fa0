// The maker's web address, mail address and notice line, for every front end.
#pragma once

namespace about {

// The one place that names the maker; the example domain is reserved and
// leads nowhere.
inline constexpr char MakerDomain[] = "tamblor.example.org";
inline constexpr char MakerMailbox[] = "play@example.org";
inline constexpr char MakerNoticeLine[] = "Freeware by Quennick Software";
inline constexpr char AboutVersion[] = "v. 1.0";

} // namespace about
